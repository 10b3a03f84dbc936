// The frame on a Wayland session with no X server: weston, headless, started
// by the test command (tests/support/weston-server.sh). What the compositor
// shows is read back through its screenshooter, and the windows' own
// pictures are looked for in it, so that a window that Qt believes shown
// but the compositor places elsewhere, or not at all, fails.
#include "checks/GetUrlWindow.h"
#include "platform/ComponentRegistry.h"
#include "platform/MultiLineTextBox.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "support/LoopbackHttpServer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;
using shell::FormMain;
using testsupport::LoopbackHttpServer;

namespace {

QByteArray fixtureValue(const char *name)
{
    QFile file(QDir(qEnvironmentVariable("VERIFY_TEST_WESTON_DIR")).filePath(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// What the compositor shows now, through weston-screenshooter (which writes
// it into its working folder); kept as NAME.png in the test's folder.
QImage screenshot(const QString &name)
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(u"weston-screenshooter"_s, {});
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        qWarning() << "weston-screenshooter:" << shooter.errorString() << shooter.readAllStandardError();
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({u"*.png"_s});
    if (shots.size() != 1)
        return {};
    QImage image(QDir(folder.path()).filePath(shots.first()));
    const QString kept = QDir(qEnvironmentVariable("VERIFY_TEST_SCREENSHOT_DIR")).filePath(name + u".png"_s);
    if (!qEnvironmentVariableIsEmpty("VERIFY_TEST_SCREENSHOT_DIR") && QDir().mkpath(QFileInfo(kept).path()))
        image.save(kept);
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where the picture lies in the screenshot, pixel for pixel.
std::optional<QPoint> find(const QImage &shot, const QImage &patch)
{
    const QImage wanted = patch.convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || wanted.isNull() || wanted.width() > shot.width() || wanted.height() > shot.height())
        return std::nullopt;
    const auto rowBytes = size_t(wanted.width()) * sizeof(QRgb);
    for (int y = 0; y + wanted.height() <= shot.height(); ++y) {
        for (int x = 0; x + wanted.width() <= shot.width(); ++x) {
            int row = 0;
            while (row < wanted.height() &&
                   memcmp(shot.constScanLine(y + row) + size_t(x) * sizeof(QRgb), wanted.constScanLine(row), rowBytes) == 0)
                ++row;
            if (row == wanted.height())
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// Where the compositor shows the widget's picture, waiting for it to be drawn.
std::optional<QPoint> placeOnScreen(QWidget &widget, const QString &name, QRect part = {})
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTest::qWait(100);
        const QImage picture = widget.grab(part.isNull() ? widget.rect() : part).toImage();
        if (const std::optional<QPoint> place = find(screenshot(name), picture))
            return place;
    }
    return std::nullopt;
}

QRect titleBar(QMdiSubWindow &window)
{
    return {0, 0, window.width(), window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)};
}

} // namespace

class TestWaylandFrame : public QObject {
    Q_OBJECT

public:
    // The compositor's display replaces any X server the test might reach.
    static void initMain()
    {
        qputenv("XDG_RUNTIME_DIR", fixtureValue("runtime-dir"));
        qputenv("WAYLAND_DISPLAY", fixtureValue("display"));
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("DISPLAY");
        application::prepareApplication();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
        QVERIFY2(!screenshot(u"empty"_s).isNull(), "the compositor gives no screenshot");
    }

    // Runs first, while the test shows nothing: the program as a Wayland
    // session starts it (no platform named, no X server).
    void theProgramStartsOnTheSession()
    {
        const QImage before = screenshot(u"before-program"_s);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"QT_QPA_PLATFORM"_s);
        environment.remove(u"DISPLAY"_s);
        environment.insert(u"XDG_SESSION_TYPE"_s, u"wayland"_s);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(VERIFY_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        bool shown = false;
        for (int attempt = 0; attempt < 50 && !shown && program.state() == QProcess::Running; ++attempt) {
            QTest::qWait(200);
            shown = screenshot(u"program"_s) != before;
        }
        QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
        QVERIFY2(shown, "the program's window never showed");
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QVERIFY2(!program.readAllStandardError().contains("Could not"), "the platform plugin is missing");
    }

    void theFrameShows()
    {
        makeFrame();
        QVERIFY(placeOnScreen(*m_frame->menuBar(), u"frame"_s));
    }

    // A click on a bar entry opens its menu as a popup of the frame; its
    // entry then opens the window, in the frame.
    void aMenuOpensAsAPopupOfTheFrameAndItsEntryOpensTheWindow()
    {
        makeFrame();
        QMenuBar *bar = m_frame->menuBar();
        QAction *forms = barEntry(u"Forms"_s);
        QVERIFY(forms);
        QMenu *menu = openByClick(*forms);
        QVERIFY(menu);

        QAction *parameters = nullptr;
        for (QAction *action : menu->actions())
            parameters = action->text() == u"frmParametrai"_s ? action : parameters;
        QVERIFY(parameters);
        // The entry is chosen as the menu would on a click: Qt 6.8 takes no
        // synthesized click in a popup where the compositor has no seat.
        menu->hide();
        parameters->trigger();
        // Looked for by name: with no seat the frame is never the active
        // window, and Qt 6.8's MDI area then names no active child.
        const QList<QMdiSubWindow *> windows = m_frame->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 1);
        QMdiSubWindow *window = windows.first();
        QCOMPARE(window->widget()->objectName(), u"frmParametrai"_s);
        const std::optional<QPoint> barPlace = placeOnScreen(*bar, u"frame-with-parameters"_s);
        // The window is wider than the frame: the part of its title bar that shows.
        const QRect shown = titleBar(*window) &
                            QRect(window->mapFrom(m_frame->mdiArea()->viewport(), QPoint()), m_frame->mdiArea()->viewport()->size());
        const std::optional<QPoint> windowPlace = placeOnScreen(*window, u"frmParametrai"_s, shown);
        QVERIFY(barPlace && windowPlace);
        QCOMPARE(*windowPlace - *barPlace, window->mapTo(m_frame, shown.topLeft()) - bar->mapTo(m_frame, QPoint()));
    }

    // The child's own menus stand in the bar and open in the frame too.
    void aChildsMenuOpensAsAPopupOfTheFrame()
    {
        makeFrame();
        m_frame->formsCommand(0);
        QAction *groups = barEntry(u"Grupės"_s);
        QVERIFY(groups);
        QVERIFY(openByClick(*groups));
    }

    void getUrlShowsTheDocument()
    {
        makeFrame();
        LoopbackHttpServer server;
        server.setResponse("/page", LoopbackHttpServer::document("puslapis per Wayland"));
        m_frame->urlCommand(1);
        checks::GetUrlWindow &window = m_frame->getUrlWindow();
        QVERIFY(window.isOpen());
        // No keys: Qt 6.4 crashes on a key event where the compositor has no
        // seat (its text input asks the missing input device).
        window.text1()->setText(server.url("/page"));
        QTest::mouseClick(window.command1(), Qt::LeftButton);
        QCOMPARE(window.text2()->toPlainText(), u"puslapis per Wayland"_s);
        QVERIFY(placeOnScreen(*window.subWindow(), u"get-url"_s, titleBar(*window.subWindow())));
    }

    // A window that cannot open says so in a message box over the frame.
    void aFailureShowsItsMessageBox()
    {
        platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
        registry.remove(u"MSComctlLib.TreeView"_s);
        makeFrame(std::move(registry));
        bool shown = false;
        QString text;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            text = box->text();
            shown = QTest::qWaitForWindowExposed(box) && placeOnScreen(*box, u"message-box"_s).has_value();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(20);
        m_frame->formsCommand(0);
        QVERIFY2(text.contains(u"MSComctlLib.TreeView"_s), qPrintable(text));
        QVERIFY2(shown, "the message box is not on the screen");
    }

    void cleanup() { delete m_frame; }

private:
    void makeFrame(platform::ComponentRegistry registry = platform::ComponentRegistry::standard())
    {
        m_frame = new FormMain(std::move(registry));
        m_frame->show();
        // A headless compositor has no seat, so no window is ever active.
        QVERIFY(QTest::qWaitForWindowExposed(m_frame));
    }

    QAction *barEntry(const QString &caption) const
    {
        for (QAction *action : m_frame->menuBar()->actions()) {
            if (action->text() == caption && action->isVisible())
                return action;
        }
        return nullptr;
    }

    // Opens the entry's menu by a click at the entry's centre and checks
    // that it is a popup of the frame's window, which is what the compositor
    // places it by, and that it shows. Where it shows is the compositor's to
    // say and cannot be held here: a headless weston has no seat, and with no
    // input device Qt maps a popup as a window of its own, which the shell
    // places where it likes (on a desktop, whose seat gave the click, the
    // popup opens under the entry).
    QMenu *openByClick(QAction &entry)
    {
        QMenuBar *bar = m_frame->menuBar();
        const QRect place = bar->actionGeometry(&entry);
        QTest::mouseClick(bar, Qt::LeftButton, {}, place.center());
        QMenu *menu = entry.menu();
        if (!menu || !QTest::qWaitForWindowExposed(menu))
            return nullptr;
        if (menu->windowHandle()->transientParent() != m_frame->windowHandle()) {
            qWarning() << "the menu's parent window is" << menu->windowHandle()->transientParent();
            return nullptr;
        }
        if (!placeOnScreen(*menu, u"menu-"_s + entry.text().remove(u'&'))) {
            qWarning() << "the menu is not on the screen";
            return nullptr;
        }
        return menu;
    }

    QPointer<FormMain> m_frame;
};

QTEST_MAIN(TestWaylandFrame)
#include "tst_waylandframe.moc"
