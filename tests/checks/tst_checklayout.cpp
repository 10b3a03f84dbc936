#include "checks/CheckLayout.h"

#include <QTest>

using checks::CheckLayout;
using checks::LayoutRect;

Q_DECLARE_METATYPE(CheckLayout)

namespace QTest {
template <>
char *toString(const CheckLayout &layout)
{
    const auto rect = [](const LayoutRect &r) {
        return QStringLiteral("(%1, %2, %3 x %4)").arg(r.left).arg(r.top).arg(r.width).arg(r.height);
    };
    return qstrdup(qPrintable(QStringLiteral("Text1 %1, Command1 %2, result %3")
                                  .arg(rect(layout.text1), rect(layout.command1), rect(layout.result))));
}
} // namespace QTest

namespace {

// The check window as designed, before any resize ("Get URL").
constexpr CheckLayout kDesign{{240, 240, 6975, 285}, {3120, 1320, 1075, 400}, {360, 2280, 7575, 2535}};

} // namespace

class TestCheckLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layOut_data()
    {
        QTest::addColumn<CheckLayout>("before");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::addColumn<CheckLayout>("after");

        QTest::newRow("12000 x 9000") << kDesign << 12000.f << 9000.f
                                      << CheckLayout{{240, 240, 11260, 285}, {10425, 600, 1075, 400},
                                                     {240, 1150, 11260, 6900}};
        QTest::newRow("design size with border") << kDesign << 9285.f << 6300.f
                                                 << CheckLayout{{240, 240, 8545, 285}, {7710, 600, 1075, 400},
                                                                {240, 1150, 8545, 4200}};
        QTest::newRow("height 2000 keeps the result height")
            << kDesign << 12000.f << 2000.f
            << CheckLayout{{240, 240, 11260, 285}, {10425, 600, 1075, 400}, {240, 1150, 11260, 2535}};
        QTest::newRow("exactly 2100 high gives an empty result area")
            << kDesign << 12000.f << 2100.f
            << CheckLayout{{240, 240, 11260, 285}, {10425, 600, 1075, 400}, {240, 1150, 11260, 0}};
        QTest::newRow("width 500 keeps the field width, the button follows it")
            << kDesign << 500.f << 9000.f
            << CheckLayout{{240, 240, 6975, 285}, {6140, 600, 1075, 400}, {240, 1150, 6975, 6900}};
        QTest::newRow("width 740 gives an empty field, the button goes left of the window")
            << kDesign << 740.f << 9000.f
            << CheckLayout{{240, 240, 0, 285}, {-835, 600, 1075, 400}, {240, 1150, 0, 6900}};
        QTest::newRow("too small both ways keeps both sizes")
            << kDesign << 100.f << 100.f
            << CheckLayout{{240, 240, 6975, 285}, {6140, 600, 1075, 400}, {240, 1150, 6975, 2535}};
        QTest::newRow("refused sizes are the previous ones, not the design's")
            << CheckLayout{{240, 240, 11260, 285}, {10425, 600, 1075, 400}, {240, 1150, 11260, 6900}} << 300.f
            << 1000.f << CheckLayout{{240, 240, 11260, 285}, {10425, 600, 1075, 400}, {240, 1150, 11260, 6900}};
        QTest::newRow("fractions stay in single precision")
            << kDesign << 9000.5f << 7000.25f
            << CheckLayout{{240, 240, 8260.5f, 285}, {7425.5f, 600, 1075, 400}, {240, 1150, 8260.5f, 4900.25f}};
    }

    void layOut()
    {
        QFETCH(CheckLayout, before);
        QFETCH(float, width);
        QFETCH(float, height);
        QFETCH(CheckLayout, after);
        QCOMPARE(checks::layOutCheckWindow(width, height, before), after);
    }
};

QTEST_GUILESS_MAIN(TestCheckLayout)
#include "tst_checklayout.moc"
