// Which control takes a click where controls of a product screen overlap: a
// field that shows must take the click at its centre, whatever lies under it.

#include "ProductDesignTesting.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace Qt::StringLiterals;

using namespace designtesting;
using samples::FormWidget;

class TestScreenStacking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per screen: the design, the containers the product opens
    // before the user reaches the fields, and the fields that must take a
    // click.
    void aClickAtAFieldsCentreReachesTheField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("fields");
        // The header fields lie in a frame that comes before the tab strip and
        // over its page area.
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_s << QString() << u"TxtPavad TxtPreke(0) TxtPreke(3)"_s;
        // The list comes after its settings frame and lies within it, over
        // most of what the frame holds.
        QTest::newRow("ctrSelectr") << u"ctrSelectr"_s << QString() << u"List1(0) Command1(0) Command1(1) Command1(2)"_s;
        // The contents page comes before the tab strip and lies over its page
        // area: the document line, the grids and the buttons around them.
        QTest::newRow("frmPvmf") << u"frmPvmf"_s << QString()
                                 << u"TxtUzInfo CmdVeiTvirtinti CmdVeiTvirtinti2 Flex0 Check2 Flex1 Command5(0) "
                                    "Command5(6) Command5(3) Command6(0)"_s;
        // The position editor: its page frames come before its tab strip and
        // lie over its page area. What lies beyond the designed client area
        // (the suppliers' buttons, the close button) is left out.
        QTest::newRow("frmEditKainininkas main data")
            << u"frmEditKainininkas"_s << u"FrameEditPr Frame1(1)"_s
            << u"TxtPreke TxtPrKodasg CmbPrGamint CmbPrTipas Check1 CheckBarkodas CmdKalbosPr CmdPrDuom(0) "
               "CheckCopy(1) CheckCopy2(0)"_s;
        QTest::newRow("frmEditKainininkas further data")
            << u"frmEditKainininkas"_s << u"FrameEditPr Frame1(5)"_s
            << u"TxtPrPapild(0) TxtPrPapild(5) CmbPrPapild(0) ComboPadaliniai(1) Check5(7) CmdHistory(0)"_s;
    }

    void aClickAtAFieldsCentreReachesTheField()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QFETCH(QString, fields);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
        // The designs keep the editors hidden and folded to a sliver; the
        // product opens one by showing it and widening it to what it holds.
        // Inner containers are listed after outer ones and widened first.
        const QStringList containers = opened.split(u' ', Qt::SkipEmptyParts);
        for (const QString &label : containers) {
            QWidget *container = controlOf(*root, label);
            QVERIFY2(container, qPrintable(label));
            container->show();
        }
        for (auto it = containers.crbegin(); it != containers.crend(); ++it) {
            QWidget *container = controlOf(*root, *it);
            const QRect held = container->childrenRect();
            container->resize(std::max(container->width(), held.right() + 1),
                              std::max(container->height(), held.bottom() + 1));
        }
        root->show();
        root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
        QWindow *window = root->windowHandle();
        QVERIFY(window);

        for (const QString &label : sortedList(fields)) {
            QWidget *field = controlOf(*root, label);
            QVERIFY2(field && field->isVisible(), qPrintable(label));
            const QPoint centre = field->mapTo(root.get(), field->rect().center());
            const QWidget *hit = root->childAt(centre);
            QVERIFY2(hit == field || field->isAncestorOf(hit),
                     qPrintable(label + u" lies under "_s + (hit ? hit->objectName() + u' '
                                                                      + QString::fromLatin1(hit->metaObject()->className())
                                                                : u"nothing"_s)));
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
            const auto focused = [field] {
                const QWidget *focus = QApplication::focusWidget();
                return focus == field || field->isAncestorOf(focus);
            };
            QTRY_VERIFY2(focused(), qPrintable(label));
        }
    }
};

QTEST_MAIN(TestScreenStacking)
#include "tst_screenstacking.moc"
