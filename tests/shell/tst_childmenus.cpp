// The price list editor's own menu tree in the frame: its nine menus stand in
// the bar while it is the active child, its entries and shortcut keys run
// nothing, and the frame's four menus come back after it.

#include "FrameContents.h"
#include "samples/DesignLibrary.h"
#include "samples/FormWidget.h"
#include "samples/SampleWindow.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

using frametesting::catchMessageBoxes;
using frametesting::menuBarCaptions;
using frametesting::openWindows;
using shell::FormMain;

namespace {

const QStringList kFrameMenus{u"URL"_s, u"ODBC"_s, u"Remove"_s, u"Forms"_s};
const QStringList kEditorMenus{u"Grupės"_s,     u"Pozicijos"_s,  u"Paieška"_s,
                               u"Valiuta"_s,    u"Formos"_s,     u"Nustatymai"_s,
                               u"Perrašymas"_s, u"Sinchronizavimas"_s, u"Specialus"_s};
constexpr int kEditorEntry = 0; // of the Forms menu

// "MnuPrDok(3)" or "MnuPrWww" below root.
template <typename Kind>
Kind *named(const QObject &root, const QString &label)
{
    const QString name = label.section(u'(', 0, 0);
    const bool hasIndex = label.contains(u'(');
    const int index = label.section(u'(', 1).chopped(hasIndex ? 1 : 0).toInt();
    for (Kind *candidate : root.findChildren<Kind *>(name)) {
        // Menu entries carry their index as a property, controls in their design's root.
        const QVariant property = candidate->property("index");
        const std::optional<int> held =
            property.isValid() ? std::optional<int>(property.toInt()) : samples::controlIndex(*candidate);
        if (held.has_value() == hasIndex && (!hasIndex || *held == index))
            return candidate;
    }
    return nullptr;
}

// The entry of the frame's menu with that caption in the bar, by its index.
QAction *frameEntry(const FormMain &frame, const QString &menuCaption, int index)
{
    for (QAction *menu : frame.menuBar()->actions()) {
        if (!menu->isVisible() || menu->text() != menuCaption || !menu->menu())
            continue;
        for (QAction *entry : menu->menu()->actions()) {
            if (entry->property("index").toInt() == index)
                return entry;
        }
    }
    return nullptr;
}

// Counts every choice of the frame's own entries.
struct FrameCommandSpy {
    explicit FrameCommandSpy(const FormMain &frame)
    {
        for (const char *array : {"mnuUrl1", "mnuOdbc1", "mnuRemove1", "mnuForms1"}) {
            for (QAction *entry : frame.findChildren<QAction *>(QLatin1String(array)))
                spies.push_back(std::make_unique<QSignalSpy>(entry, &QAction::triggered));
        }
    }
    int count() const
    {
        int total = 0;
        for (const auto &spy : spies)
            total += int(spy->size());
        return total;
    }
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

} // namespace

class TestChildMenus : public QObject {
    Q_OBJECT

public:
    static void initMain() { application::prepareApplication(); }

private:
    // The frame with the program's own designs and the editor open from its entry.
    void openEditor()
    {
        m_frame = new FormMain(platform::ComponentRegistry::standard(), &samples::DesignLibrary::embedded());
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        catchMessageBoxes(*m_frame, m_messages); // a message box would be a failure to open
        QAction *entry = frameEntry(*m_frame, u"Forms"_s, kEditorEntry);
        QVERIFY(entry);
        entry->trigger();
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join(u'\n')));
        m_editor = m_frame->sampleWindow("frmEditKainininkas")->subWindow();
        QVERIFY(m_editor);
        m_form = m_frame->sampleWindow("frmEditKainininkas")->form();
    }

private Q_SLOTS:
    void cleanup()
    {
        delete m_frame;
        m_messages.clear();
    }

    void formsEntryZeroOpensTheEditorMaximised()
    {
        openEditor();
        QCOMPARE(openWindows(*m_frame), QStringList{u"frmEditKainininkas"_s});
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), m_editor.data());
        QCOMPARE(m_editor->windowTitle(), u"Katalogo redagavimas"_s);
        QVERIFY(m_editor->isMaximized());
    }

    void itsNineMenusStandInTheBarInPlaceOfTheFrames()
    {
        openEditor();
        QCOMPARE(menuBarCaptions(*m_frame), kEditorMenus);
        QAction *currency = named<QAction>(*m_form, u"MnuValiutos"_s);
        QVERIFY(currency);
        QVERIFY(!currency->menu()); // a bar entry without a drop-down
        QAction *unnamed = named<QAction>(*m_form, u"MnuKatSinchros(0)"_s);
        QVERIFY(unnamed);
        QVERIFY(unnamed->text().isEmpty());
        QVERIFY(unnamed->isVisible());
    }

    // After the editor stops being the active child, the frame's menus are
    // back and their entries open what they name.
    void theFramesMenusWorkAgainAfterIt_data()
    {
        QTest::addColumn<bool>("close"); // false: another child becomes active
        QTest::newRow("the editor closed") << true;
        QTest::newRow("another child activated") << false;
    }

    void theFramesMenusWorkAgainAfterIt()
    {
        QFETCH(bool, close);
        openEditor();
        if (close) {
            m_editor->close();
        } else {
            m_frame->urlCommand(1); // the "Get URL" window becomes the active child
            QCOMPARE(openWindows(*m_frame).size(), 2);
        }
        QTRY_COMPARE(menuBarCaptions(*m_frame), kFrameMenus);

        QAction *getUrl = frameEntry(*m_frame, u"URL"_s, 1);
        QVERIFY(getUrl);
        getUrl->trigger();
        QVERIFY(openWindows(*m_frame).contains(u"xInetControl2"_s));
        QAction *editor = frameEntry(*m_frame, u"Forms"_s, kEditorEntry);
        QVERIFY(editor);
        editor->trigger(); // closes the check window; opens the editor or leaves it open
        QCOMPARE(openWindows(*m_frame), QStringList{u"frmEditKainininkas"_s});
        if (!close) // the editor was left open and is not brought to the front
            m_frame->mdiArea()->setActiveSubWindow(m_frame->sampleWindow("frmEditKainininkas")->subWindow());
        QCOMPARE(menuBarCaptions(*m_frame), kEditorMenus);
    }

    // Every shortcut key of the tree, pressed while the editor is active with
    // the focus on no text box: the entry is chosen (unless it is left out of
    // its menu), runs nothing, and no frame command runs.
    void eachShortcutKeyReachesNoFrameCommand_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("chosen");
        const auto row = [](const char *entry, const char *key, bool chosen = true) {
            QTest::addRow("%s %s", key, entry) << QString::fromLatin1(entry) << QString::fromLatin1(key) << chosen;
        };
        row("MnuGrupesSub(0)", "Shift+Insert");
        row("MnuGrupesSub(1)", "Shift+F2");
        row("MnuGrupesSub(3)", "Shift+Delete");
        row("MnuGrLoadPr", "Shift+F3");
        row("MnuGrSand", "Shift+F7");
        row("MnuGrSand2", "Shift+F8");
        row("MnuGrSarExport", "Ctrl+E");
        row("MnuPrInsert", "Ctrl+Insert");
        row("MnuPrEdit", "F2");
        row("MnuPrCharakt", "F3");
        row("MnuPrCharakt2", "F4");
        row("MnuPrKompl", "F5");
        row("MnuPrTiek", "Ctrl+T");
        row("MnuPrCopy", "Ctrl+Z");
        row("MnuPrSandBus", "F7");
        row("MnuPrSandJud", "F8");
        row("MnuPrSandLik1(0)", "F9");
        row("MnuSearch1", "Ctrl+F3");
        row("MnuPrDok(0)", "Ctrl+U");
        row("MnuPrDok(2)", "Ctrl+P");
        row("MnuPrDok(3)", "Ctrl+N");
        row("MnuPrLipdukai", "Ctrl+L");
        row("MnuPrLipdukai2", "Ctrl+B");
        // Their menus are left out, and their keys with them.
        row("MnuPrKlDuomS(0)", "Ctrl+I", false);
        row("MnuPrKlDuomS(1)", "Ctrl+J", false);
        row("MnuPrKlCharaktS(0)", "Ctrl+H", false);
        row("MnuPrFailaiSub(0)", "F11");
        row("MnuPrWww", "Ctrl+W");
        row("MnuPrKurKomplSub(6)", "Ctrl+K");
        row("MnuPrKurKomplSub(7)", "Ctrl+M");
        row("MnuPrZym", "Alt+Backspace");
        row("MnuPrAktDeakt", "Ctrl+D");
        row("MnuPrMove", "Ctrl+C");
        row("MnuPrMove2", "Ctrl+V");
        row("MnuPrDelete", "Ctrl+S");
        row("MnuPrApjungti", "Ctrl+Shift+F12");
    }

    void eachShortcutKeyReachesNoFrameCommand()
    {
        QFETCH(QString, entry);
        QFETCH(QString, key);
        QFETCH(bool, chosen);
        openEditor();
        QAction *action = named<QAction>(*m_form, entry);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence::fromString(key, QKeySequence::PortableText));
        QSignalSpy choices(action, &QAction::triggered);
        FrameCommandSpy frameCommands(*m_frame);
        auto *tree = m_form->findChild<QWidget *>(u"TreeView1"_s);
        QVERIFY(tree);
        tree->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), tree);

        const QKeyCombination pressed = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
        QTest::keyClick(tree, pressed.key(), pressed.keyboardModifiers());

        QCOMPARE(int(choices.size()), chosen ? 1 : 0);
        QCOMPARE(frameCommands.count(), 0);
        QCOMPARE(openWindows(*m_frame), QStringList{u"frmEditKainininkas"_s});
        QCOMPARE(m_frame->mdiArea()->activeSubWindow(), m_editor.data());
        QVERIFY(m_editor->isMaximized());
        QCOMPARE(menuBarCaptions(*m_frame), kEditorMenus);
        QCOMPARE(QApplication::focusWidget(), tree);
    }

    // A text box takes the keys it edits with before the menu sees them.
    void aShortcutTypedIntoATextBoxEditsTheText_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries"); // whose keys were pressed, never chosen
        QTest::newRow("copy and paste")
            << QStringList{u"Ctrl+C"_s, u"End"_s, u"Ctrl+V"_s} << u"ŽodisŽodis"_s
            << QStringList{u"MnuPrMove"_s, u"MnuPrMove2"_s};
        QTest::newRow("undo") << QStringList{u"Backspace"_s, u"Ctrl+Z"_s} << u"Žodis"_s
                              << QStringList{u"MnuPrCopy"_s};
        // The text box's other editing keys, which the tree also uses.
        QTest::newRow("copy and paste with Insert")
            << QStringList{u"Ctrl+Insert"_s, u"End"_s, u"Shift+Insert"_s} << u"ŽodisŽodis"_s
            << QStringList{u"MnuPrInsert"_s, u"MnuGrupesSub(0)"_s};
        QTest::newRow("cut") << QStringList{u"Shift+Delete"_s} << QString() << QStringList{u"MnuGrupesSub(3)"_s};
        QTest::newRow("undo with Alt+Backspace")
            << QStringList{u"Backspace"_s, u"Alt+Backspace"_s} << u"Žodis"_s << QStringList{u"MnuPrZym"_s};
    }

    void aShortcutTypedIntoATextBoxEditsTheText()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        openEditor();
        auto *box = named<QLineEdit>(*m_form, u"TxtSearch(0)"_s);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        std::vector<std::unique_ptr<QSignalSpy>> choices;
        for (const QString &entry : entries) {
            QAction *action = named<QAction>(*m_form, entry);
            QVERIFY(action);
            choices.push_back(std::make_unique<QSignalSpy>(action, &QAction::triggered));
        }
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        box->setText(u"Žodis"_s);
        box->selectAll();

        for (const QString &key : keys) {
            const QKeyCombination pressed = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
            QTest::keyClick(box, pressed.key(), pressed.keyboardModifiers());
        }
        QCOMPARE(box->text(), text);
        for (const auto &spy : choices)
            QCOMPARE(int(spy->size()), 0);
    }

    // Four entries are left out of their menus, two show greyed; the others
    // show and can be chosen.
    void theFlaggedEntriesBehaveAsTheirFlagsSay_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("chosen"); // by a click on it in its open menu
        QTest::newRow("MnuGrKlNuol") << u"MnuGrKlNuol"_s << u"MnuGrupes"_s << false << false;
        QTest::newRow("MnuGrSel") << u"MnuGrSel"_s << u"MnuGrupes"_s << false << false;
        QTest::newRow("MnuPrKlDuom") << u"MnuPrKlDuom"_s << u"MnuPrekes"_s << false << false;
        QTest::newRow("MnuPrKlCharakt") << u"MnuPrKlCharakt"_s << u"MnuPrekes"_s << false << false;
        QTest::newRow("MnuGrDelete") << u"MnuGrDelete"_s << u"MnuGrupes"_s << true << false;
        QTest::newRow("MnuSearch2") << u"MnuSearch2"_s << u"MnuSearch"_s << true << false;
        QTest::newRow("MnuGrClose, unflagged") << u"MnuGrClose"_s << u"MnuGrupes"_s << true << true;
        QTest::newRow("MnuSearch3, unflagged") << u"MnuSearch3"_s << u"MnuSearch"_s << true << true;
    }

    void theFlaggedEntriesBehaveAsTheirFlagsSay()
    {
        QFETCH(QString, entry);
        QFETCH(QString, menu);
        QFETCH(bool, shows);
        QFETCH(bool, chosen);
        openEditor();
        QAction *bar = named<QAction>(*m_form, menu);
        QAction *action = named<QAction>(*m_form, entry);
        QVERIFY(bar);
        QMenu *popup = bar->menu();
        QVERIFY(popup);
        QVERIFY(action);
        QSignalSpy choices(action, &QAction::triggered);
        FrameCommandSpy frameCommands(*m_frame);

        popup->popup(m_frame->mapToGlobal(QPoint(0, m_frame->menuBar()->height())));
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QRect place = popup->actionGeometry(action);
        QCOMPARE(!place.isEmpty(), shows);
        if (shows) {
            QTest::mouseMove(popup, place.center());
            QTest::mouseClick(popup, Qt::LeftButton, {}, place.center());
        }
        popup->close();
        QCOMPARE(int(choices.size()), chosen ? 1 : 0);
        QCOMPARE(frameCommands.count(), 0);
        QCOMPARE(openWindows(*m_frame), QStringList{u"frmEditKainininkas"_s});
        QCOMPARE(menuBarCaptions(*m_frame), kEditorMenus);
    }

private:
    QPointer<FormMain> m_frame;
    QPointer<QMdiSubWindow> m_editor;
    QPointer<samples::FormWidget> m_form;
    QStringList m_messages;
};

QTEST_MAIN(TestChildMenus)
#include "tst_childmenus.moc"
