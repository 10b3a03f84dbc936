// Which control a user sees and reaches where controls of a design overlap:
// every control that shows must lie on top at the centre of the part of it
// that no other control is known to cover, and a field must take a click at
// its centre, whatever lies under it.

#include "ProductDesignTesting.h"

#include "platform/components/TabControl.h"
#include "samples/ControlKinds.h"

#include <QApplication>
#include <QCheckBox>
#include <QRegion>
#include <QTest>
#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;

using namespace designtesting;
using platform::TabControl;
using samples::ControlRecord;
using samples::ControlRecords;
using samples::FormWidget;

namespace {

// The desktop the windows are tried at; a maximised window fills it.
const QSize kDesktop(1920, 1080);

struct OwnControl {
    QString label;
    QWidget *widget = nullptr;
};

// The design's own controls that have a window of their own, in design order.
void collectWindowed(const QWidget &root, const ControlRecords &records, QList<OwnControl> &controls)
{
    for (const ControlRecord &record : records) {
        const QString label = recordLabel(record);
        if (!samples::isWindowless(record.kind)) {
            if (QWidget *widget = ownControl(root, label))
                controls.append({label, widget});
        }
        collectWindowed(root, record.children, controls);
    }
}

QRect areaOn(const QWidget &root, const QWidget &widget)
{
    return {widget.mapTo(&root, QPoint(0, 0)), widget.size()};
}

// The area cut by the edges of every container above it and of the root.
QRect shownArea(const QWidget &root, const QWidget &widget)
{
    QRect area = areaOn(root, widget);
    for (const QWidget *above = widget.parentWidget(); above && above != &root; above = above->parentWidget())
        area &= areaOn(root, *above);
    return area & root.rect();
}

// The two controls, or the containers above them, that are siblings.
std::pair<const QWidget *, const QWidget *> siblingsAbove(const QWidget &one, const QWidget &other)
{
    for (const QWidget *first = &one; first; first = first->parentWidget()) {
        for (const QWidget *second = &other; second; second = second->parentWidget()) {
            if (first != second && first->parentWidget() == second->parentWidget())
                return {first, second};
        }
    }
    return {nullptr, nullptr};
}

// The part of a control that a user sees of it: its shown area less that of
// every other showing control known to lie over it, where the designs say so
// (overs: "upper>lower" by label) or where the other's area lies wholly
// within its own, where it could never be seen otherwise. Its own part also
// leaves out the controls that only partly overlap it, whichever lies on top.
struct Parts {
    QRegion seen;
    QRegion own;
};

Parts partsOf(const QWidget &root, const QWidget &control, const QList<OwnControl> &showing,
              const QList<std::pair<QWidget *, QWidget *>> &overs)
{
    Parts parts{QRegion(shownArea(root, control)), {}};
    QRegion overlapping;
    for (const OwnControl &other : showing) {
        const QWidget &widget = *other.widget;
        if (&widget == &control || widget.isAncestorOf(&control) || control.isAncestorOf(&widget))
            continue;
        const auto [mine, theirs] = siblingsAbove(control, widget);
        if (!mine)
            continue;
        const QRect myArea = areaOn(root, *mine);
        const QRect theirArea = areaOn(root, *theirs);
        const auto said = [&overs](const QWidget *upper, const QWidget *lower) {
            return overs.contains(std::pair{const_cast<QWidget *>(upper), const_cast<QWidget *>(lower)});
        };
        const bool mineOver = said(mine, theirs) || (theirArea.contains(myArea) && !myArea.contains(theirArea));
        const bool theirsOver = said(theirs, mine) || (myArea.contains(theirArea) && !theirArea.contains(myArea));
        if (theirsOver)
            parts.seen -= shownArea(root, widget);
        else if (!mineOver)
            overlapping += shownArea(root, widget);
    }
    parts.own = parts.seen - overlapping;
    return parts;
}

QRect largestRect(const QRegion &region)
{
    QRect largest;
    for (const QRect &rect : region) {
        if (qint64(rect.width()) * rect.height() > qint64(largest.width()) * largest.height())
            largest = rect;
    }
    return largest;
}

QString describe(const QWidget *widget)
{
    if (!widget)
        return u"nothing"_s;
    const std::optional<int> index = samples::controlIndex(*widget);
    return widget->objectName() + (index ? u"(%1)"_s.arg(*index) : QString()) + u' '
           + QString::fromLatin1(widget->metaObject()->className());
}

// Every showing control that is not on top at the centre of its own part, or
// has no part of its own at all where nothing is known to cover it wholly.
QStringList controlsNotOnTop(const QWidget &root, const QList<OwnControl> &controls,
                             const QList<std::pair<QWidget *, QWidget *>> &overs)
{
    QList<OwnControl> showing;
    for (const OwnControl &control : controls) {
        if (control.widget->isVisible() && !shownArea(root, *control.widget).isEmpty())
            showing.append(control);
    }
    QStringList wrong;
    for (const OwnControl &control : showing) {
        const Parts parts = partsOf(root, *control.widget, showing, overs);
        if (parts.seen.isEmpty())
            continue; // covered as the designs say
        const QRect part = largestRect(parts.own);
        if (part.isEmpty()) {
            wrong.append(control.label + u" has no part of its own"_s);
            continue;
        }
        const QWidget *hit = root.childAt(part.center());
        if (hit != control.widget && !control.widget->isAncestorOf(hit))
            wrong.append(control.label + u" lies under "_s + describe(hit));
    }
    return wrong;
}

// The root at the size a user meets it: a maximised window fills the desktop,
// another window and a user control keep their designed size.
std::unique_ptr<FormWidget> shownAtDesktopSize(const QString &name)
{
    std::unique_ptr<FormWidget> root = build(name);
    if (!root)
        return root;
    if (design(name)->maximized)
        root->resize(kDesktop);
    root->show();
    if (!QTest::qWaitForWindowExposed(root.get()))
        return nullptr;
    return root;
}

} // namespace

class TestScreenStacking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One row per design: the pairs where the designs say that one control
    // lies over another ("upper>lower"); every other overlap is read from the
    // places alone. Every tab of every tab control is made current in turn.
    void everyControlThatShowsLiesOnTopAtTheCentreOfItsOwnPart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("overs");
        const QString none;
        // The page frames come before the tab strip and lie over its page area.
        QTest::newRow("frmPrekDesc") << u"frmPrekDesc"_s
                                     << u"FrameMain1>TabStrip1 Frame1(1)>TabStrip1 Frame1(2)>TabStrip1 "
                                        "FrameMain2>TabStrip1"_s;
        QTest::newRow("frmPvmf") << u"frmPvmf"_s << u"FrameTab(1)>TabStrip1"_s;
        QTest::newRow("frmEditKainininkas") << u"frmEditKainininkas"_s << u"Frame1(2)>TabStrip1"_s;
        QTest::newRow("frmParametrai") << u"frmParametrai"_s << none;
        QTest::newRow("frmTiekUzsList") << u"frmTiekUzsList"_s << none;
        QTest::newRow("frm_ProjDarbGraf1") << u"frm_ProjDarbGraf1"_s << none;
        for (const char *control : {"ctrInterval", "ctrSearch", "ctrSelectr", "ctrGridEditor", "ctrKatSearch",
                                    "ctrKoresp", "ctrUzsakBusena", "ctrGamybaBusena", "ctrDokSpTur", "ctrPrekTiek",
                                    "ctrGamybaPerdav", "ctrTransp", "ctrCharakIvairus", "ctrCharakSearch",
                                    "ctrCharak", "ctrPvm", "ctrCharakIsZod"})
            QTest::newRow(control) << QString::fromLatin1(control) << none;
    }

    void everyControlThatShowsLiesOnTopAtTheCentreOfItsOwnPart()
    {
        QFETCH(QString, name);
        QFETCH(QString, overs);
        const std::unique_ptr<FormWidget> root = shownAtDesktopSize(name);
        QVERIFY(root);
        QList<OwnControl> controls;
        collectWindowed(*root, design(name)->controls, controls);
        QList<std::pair<QWidget *, QWidget *>> saidOver;
        for (const QString &pair : overs.split(u' ', Qt::SkipEmptyParts)) {
            QWidget *upper = ownControl(*root, pair.section(u'>', 0, 0));
            QWidget *lower = ownControl(*root, pair.section(u'>', 1, 1));
            QVERIFY2(upper && lower, qPrintable(pair));
            saidOver.append(std::pair{upper, lower});
        }

        QStringList wrong = controlsNotOnTop(*root, controls, saidOver);
        for (const OwnControl &control : controls) {
            auto *tabs = qobject_cast<TabControl *>(control.widget);
            if (!tabs)
                continue;
            bringIntoView(tabs, *root);
            const int opening = tabs->currentTab();
            for (int tab = 0; tab < tabs->tabCount(); ++tab) {
                tabs->setCurrentTab(tab);
                for (const QString &found : controlsNotOnTop(*root, controls, saidOver))
                    wrong.append(u"%1 tab %2: %3"_s.arg(control.label).arg(tab).arg(found));
            }
            tabs->setCurrentTab(opening);
        }
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; "_s)));
    }

    // "Valiutų kursai" lies within the area of "Kainų nustatymai", which comes
    // after it; its check box takes a click at its centre.
    void theCurrencyRatesCheckBoxTakesAClick()
    {
        const std::unique_ptr<FormWidget> root = shownAtDesktopSize(u"frmParametrai"_s);
        QVERIFY(root);
        auto *box = qobject_cast<QCheckBox *>(ownControl(*root, u"CheckGlobParams(17)"_s));
        QVERIFY(box);
        bringIntoView(box, *root);
        root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(root.get()));
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), u"Neredaguojami"_s);
        QVERIFY(ownControl(*root, u"FrameGlobalc(8)"_s)->isAncestorOf(box));
        const QPoint centre = shownArea(*root, *box).center();
        QCOMPARE(root->childAt(centre), box);
        const bool ticked = box->isChecked();
        QTest::mouseClick(root->windowHandle(), Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(box->isChecked(), !ticked);
    }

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
        // The change bar begins below the column choices' own row and lies
        // over the rest of their strip; the stock strip's fields stand clear
        // of the list that lies over its lower corner.
        QTest::newRow("frmEditKainininkas list")
            << u"frmEditKainininkas"_s << QString() << u"CmdKf CheckStc(0) Check6 ComboSand TxtSearch(0)"_s;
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
        root->resize(root->size().expandedTo(kDesktop)); // maximised, as the product shows them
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
