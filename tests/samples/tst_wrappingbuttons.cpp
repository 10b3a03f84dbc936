// Check boxes, option buttons and command buttons wrap a caption that is
// wider than they are when they are tall enough for more lines, and keep it
// on one line when they are not.

#include "samples/WrappingButtons.h"

#include <QImage>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kLongCaption =
    u"Patvirtintoms eilutėms reikšmes visada imti iš gavimo charakteristikų (Pagal gavimus)"_s;

// The rows of the picture, right of the box and inside a command button's
// face, where the caption left ink.
std::pair<int, int> inkedRows(QAbstractButton &button)
{
    const QImage picture = button.grab().toImage();
    const int face = qobject_cast<QPushButton *>(&button) ? 3 : 0;
    int first = -1;
    int last = -1;
    for (int y = face; y < picture.height() - face; ++y) {
        for (int x = 24; x < picture.width() - face; ++x) {
            if (qGray(picture.pixel(x, y)) < 110) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

std::unique_ptr<QAbstractButton> makeButton(const QString &kind, const QString &caption)
{
    if (kind == u"check box")
        return std::make_unique<samples::WrappingCheckBox>(caption);
    if (kind == u"command button")
        return std::make_unique<samples::WrappingCommandButton>(caption);
    if (kind == u"graphical command button") {
        // Takes its design's back colour, as a graphical button does.
        auto button = std::make_unique<samples::WrappingCommandButton>(caption);
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor(0xE1, 0xFF, 0xFF));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
        return button;
    }
    return std::make_unique<samples::WrappingOptionButton>(caption);
}

} // namespace

class TestWrappingButtons : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aCaptionWrapsOnlyWhereMoreLinesFit_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("lines"); // the control's height in lines of its font
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("wraps");
        for (const QString &kind :
             {u"check box"_s, u"option button"_s, u"command button"_s, u"graphical command button"_s}) {
            QTest::addRow("%s two lines high", qPrintable(kind)) << kind << 2 << kLongCaption << true;
            QTest::addRow("%s one line high", qPrintable(kind)) << kind << 1 << kLongCaption << false;
            QTest::addRow("%s short caption", qPrintable(kind)) << kind << 2 << u"Kiekis"_s << false;
        }
    }

    void aCaptionWrapsOnlyWhereMoreLinesFit()
    {
        QFETCH(QString, kind);
        QFETCH(int, lines);
        QFETCH(QString, caption);
        QFETCH(bool, wraps);
        const std::unique_ptr<QAbstractButton> button = makeButton(kind, caption);
        const int lineHeight = button->fontMetrics().height();
        button->resize(260, lines * lineHeight + 4);
        const auto [first, last] = inkedRows(*button);
        QVERIFY(first >= 0);
        if (wraps)
            QVERIFY2(last - first > lineHeight, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
        else
            QVERIFY2(last - first < lineHeight, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    }

    void aWrappedCaptionStillTogglesTheBox()
    {
        samples::WrappingCheckBox box(kLongCaption);
        box.resize(260, 3 * box.fontMetrics().height());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() / 2, box.height() - 4));
        QVERIFY(box.isChecked());
    }
};

QTEST_MAIN(TestWrappingButtons)
#include "tst_wrappingbuttons.moc"
