// Every product design as a screen reader reads it through Qt's
// accessibility interfaces: a control with a caption or a text has a role
// and is named by it, a frame is a grouping named by its caption, and every
// tab of a tab control or tab strip is a page tab named by its caption.

#include "ProductDesignTesting.h"
#include "platform/accessibility/AccessibleNamedWidget.h"
#include "platform/components/TabControl.h"
#include "application/Application.h"

#include <QAccessible>
#include <QDirIterator>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

using samples::ControlRecord;
using samples::ControlRecords;
using samples::FormWidget;

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The design's own controls by label: the controls of a nested user
// control belong to its design, and are read in its own row.
void collectControls(const QWidget &container, const FormWidget &root, QHash<QString, QWidget *> &controls)
{
    for (QObject *child : container.children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (!widget->objectName().isEmpty()) {
            const std::optional<int> index = root.indexOf(widget);
            const QString label = index ? u"%1(%2)"_s.arg(widget->objectName()).arg(*index) : widget->objectName();
            controls.insert(label, widget);
        }
        if (!qobject_cast<FormWidget *>(widget))
            collectControls(*widget, root, controls);
    }
}

// What a caption reads as, whatever a control does with a mnemonic marker.
QString plain(QString caption)
{
    return platform::withoutMnemonic(caption);
}

struct Reading {
    int frames = 0;
    int tabs = 0;
    int named = 0;
};

// current: the tab that must be the selected one, or -1 where the tabs tell
// no selection (Qt 6.4's tab bar, which the tab strip is, does not).
void checkTabs(const QString &label, QAccessibleInterface *tabs, const ControlRecord &record, int current, Reading &reading)
{
    QVERIFY2(tabs, qPrintable(label));
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    for (std::size_t tab = 0; tab < record.tabs.size(); ++tab) {
        QAccessibleInterface *item = tabs->child(int(tab));
        QVERIFY2(item, qPrintable(label));
        QCOMPARE(item->role(), QAccessible::PageTab);
        QCOMPARE(item->text(QAccessible::Name), plain(text(record.tabs[tab].caption)));
        if (current >= 0)
            QCOMPARE(item->state().selected, int(tab) == current);
        ++reading.tabs;
    }
}

void checkRecords(const ControlRecords &records, const QHash<QString, QWidget *> &controls, Reading &reading)
{
    for (const ControlRecord &record : records) {
        const QString label = designtesting::recordLabel(record);
        QWidget *widget = controls.value(label);
        const QString caption = text(record.caption);
        if (record.kind == "Frame") {
            QVERIFY2(widget, qPrintable(label));
            QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(frame->role(), QAccessible::Grouping);
            QCOMPARE(frame->text(QAccessible::Name), plain(caption));
            ++reading.frames;
        } else if (record.kind == platform::TabControl::kClassId) {
            auto *control = qobject_cast<platform::TabControl *>(widget);
            QVERIFY2(control, qPrintable(label));
            checkTabs(label, QAccessible::queryAccessibleInterface(control), record, control->currentTab(), reading);
        } else if (record.kind == "MSComctlLib.TabStrip") {
            auto *bar = widget ? widget->findChild<QTabBar *>() : nullptr;
            QVERIFY2(bar, qPrintable(label));
            checkTabs(label, QAccessible::queryAccessibleInterface(bar), record, -1, reading);
        } else if (!caption.isEmpty()) {
            QVERIFY2(widget, qPrintable(label));
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(control->role() != QAccessible::NoRole && control->role() != QAccessible::Client,
                     qPrintable(label));
            QVERIFY2(!control->text(QAccessible::Name).isEmpty(), qPrintable(label));
            QCOMPARE(control->text(QAccessible::Name).remove(u'&'), QString(caption).remove(u'&'));
            ++reading.named;
        } else if (!record.text.empty()) {
            // A field is named by its label; what it holds is its value.
            QVERIFY2(widget, qPrintable(label));
            QAccessibleInterface *field = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(field->role() != QAccessible::NoRole && field->role() != QAccessible::Client, qPrintable(label));
            QCOMPARE(field->text(QAccessible::Value), text(record.text));
            ++reading.named;
        }
        checkRecords(record.children, controls, reading);
    }
}

} // namespace

class TestAccessibleDesigns : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private Q_SLOTS:
    void everyCaptionReachesTheBus_data()
    {
        QTest::addColumn<QString>("design");
        QStringList names;
        for (const QString &folder : {u":/designs/screens"_s, u":/designs/controls"_s}) {
            QDirIterator files(folder, {u"*.design"_s});
            while (files.hasNext())
                names.append(files.nextFileInfo().completeBaseName());
        }
        names.sort();
        QVERIFY(names.size() > 20);
        for (const QString &name : std::as_const(names))
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyCaptionReachesTheBus()
    {
        QFETCH(QString, design);
        const samples::FormDescription *description = designtesting::design(design);
        QVERIFY(description);
        const std::unique_ptr<FormWidget> root = designtesting::build(design);
        QVERIFY(root);
        root->resize(root->sizeHint());
        QHash<QString, QWidget *> controls;
        collectControls(*root, *root, controls);
        Reading reading;
        checkRecords(description->controls, controls, reading);
        if (QTest::currentTestFailed())
            return;

        // Every control that shows has a role a screen reader can tell.
        for (const QString &label : designtesting::shownControls(*root, *description)) {
            QAccessibleInterface *control = QAccessible::queryAccessibleInterface(controls.value(label));
            QVERIFY2(control && control->role() != QAccessible::NoRole, qPrintable(label));
        }
        qInfo("%d frames, %d tabs, %d other captions and texts", reading.frames, reading.tabs, reading.named);
    }

    // The screen a screen reader is first asked about: its frames by caption,
    // its tabs by name, whichever page is shown.
    void theParametersScreenNamesItsFramesAndTabs()
    {
        const std::unique_ptr<FormWidget> root = designtesting::build(u"frmParametrai"_s);
        QVERIFY(root);
        QAccessibleInterface *screen = QAccessible::queryAccessibleInterface(root.get());
        QStringList groupings;
        QStringList pageTabs;
        QList<QAccessibleInterface *> pending{screen};
        while (!pending.isEmpty()) {
            QAccessibleInterface *node = pending.takeLast();
            if (node->role() == QAccessible::Grouping)
                groupings.append(node->text(QAccessible::Name));
            if (node->role() == QAccessible::PageTab)
                pageTabs.append(node->text(QAccessible::Name));
            for (int i = 0; i < node->childCount(); ++i)
                pending.append(node->child(i));
        }
        for (const QString &frame : {u"Direktorijos"_s, u"Darbuotojai"_s, u"Biuro programa"_s})
            QVERIFY2(groupings.contains(frame), qPrintable(frame));
        for (const QString &tab : {u"Lokalūs parametrai"_s, u"Globalūs parametrai"_s, u"Kainų formatas"_s,
                                   u"Bendri"_s, u"Formos"_s})
            QVERIFY2(pageTabs.contains(tab), qPrintable(tab));
    }
};

QTEST_MAIN(TestAccessibleDesigns)
#include "tst_accessibledesigns.moc"
