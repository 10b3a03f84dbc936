// Which control takes a click where controls of a product screen overlap: a
// field that shows must take the click at its centre, whatever lies under it.

#include "ProductDesignTesting.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

using namespace designtesting;
using samples::FormWidget;

class TestScreenStacking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per screen: the design and the fields that must take a click.
    void aClickAtAFieldsCentreReachesTheField_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fields");
        // The header fields lie in a frame that comes before the tab strip and
        // over its page area.
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_qs << u"TxtPavad TxtPreke(0) TxtPreke(3)"_qs;
        // The list comes after its settings frame and lies within it, over
        // most of what the frame holds.
        QTest::newRow("ctrSelectr") << u"ctrSelectr"_qs << u"List1(0) Command1(0) Command1(1) Command1(2)"_qs;
    }

    void aClickAtAFieldsCentreReachesTheField()
    {
        QFETCH(QString, name);
        QFETCH(QString, fields);
        const std::unique_ptr<FormWidget> root = build(name);
        QVERIFY(root);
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
                     qPrintable(label + u" lies under "_qs + (hit ? hit->objectName() + u' '
                                                                      + QString::fromLatin1(hit->metaObject()->className())
                                                                : u"nothing"_qs)));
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
