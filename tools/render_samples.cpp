// Renders the program's sample windows and product user controls to PNG
// files, for the documentation's gallery:
//
//   render_samples OUTPUT_DIRECTORY [DESIGN_DIRECTORY]
//
// With a design directory, its *.design files stand in for the designs
// built into the program, so that a design being written can be looked at
// without building the program again.
//
// A sample window is opened as a user opens it, from the Forms menu of a
// frame of a usual workstation screen (1280 × 1024), and the whole frame is
// pictured; a window with menus of its own is pictured once more with its
// first menu dropped down from the frame's bar (NAME-menu.png). A user control is built alone at its designed size in the
// sample windows' font. The browser samples are left out: what they show
// is a page from the internet.
//
// A window with pages behind tabs is pictured once more for each of its
// views below, with those tabs chosen as a user clicks them.
//
// Runs on any Qt platform; QT_QPA_PLATFORM=offscreen needs no display.
// Exits with 1 when a window fails to open or a picture cannot be written.

#include "samples/ControlSettings.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/SampleWindow.h"
#include "platform/components/TabControl.h"
#include "application/Application.h"
#include "shell/FormMain.h"
#include "samples/SampleCatalogue.h"
#include "shell/MenuArrays.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <initializer_list>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr QSize kFrameSize{1280, 1024};
// The product screens' entries of the Forms menu; the browser samples follow.
constexpr int kProductScreenEntries = 6;

// A tab to choose: the tab control's name and index, and the tab.
struct TabChoice {
    const char *tabControl;
    std::optional<int> index;
    int tab;
};

// Further pictures of a window, each named by its suffix, with the tabs
// chosen in order.
struct TabView {
    const char *window;
    const char *suffix;
    std::initializer_list<TabChoice> tabs;
};

const TabView kTabViews[] = {
    {"frmParametrai", "-globalus", {{"SsTab1", std::nullopt, 1}}},
    {"frmParametrai", "-bendri-8", {{"SsTab1", std::nullopt, 0}, {"SsTab3", 4, 7}}},
    {"frmParametrai", "-komercija", {{"SsTab2", std::nullopt, 3}}},
    {"frmParametrai", "-gamyba-3", {{"SsTab2", std::nullopt, 6}, {"SsTab3", 2, 2}}},
};

// Lets the event loop lay out and paint what was just shown.
void settle()
{
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(const QPixmap &picture, const QDir &directory, const QString &name)
{
    const QString path = directory.filePath(name + u".png");
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A failed opening shows a message box; it is answered and its text kept,
// so that the run goes on and reports it.
QString openFromFormsMenu(shell::FormMain &frame, int index)
{
    QString failure;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &frame, [&failure] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            failure = box->text();
            box->accept();
        }
    });
    answerer.start(50);
    frame.formsCommand(index);
    return failure;
}

// The drop-down is a window of its own: it is drawn over the frame's picture
// where it stands on the screen.
bool renderDroppedMenu(shell::FormMain &frame, const QString &name, const QDir &directory)
{
    QAction *first = nullptr;
    for (QAction *menu : frame.menuBar()->actions()) {
        if (menu->isVisible() && menu->menu()) {
            first = menu;
            break;
        }
    }
    if (!first)
        return true;
    frame.menuBar()->setActiveAction(first);
    settle();
    QMenu *dropped = first->menu();
    if (!dropped->isVisible()) {
        std::fprintf(stderr, "%s: the menu \"%s\" does not drop down\n", qPrintable(name), qPrintable(first->text()));
        return false;
    }
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    painter.drawPixmap(frame.mapFromGlobal(dropped->pos()), dropped->grab());
    painter.end();
    dropped->close();
    return save(picture, directory, name + u"-menu"_s);
}

bool renderWindow(int index, const samples::DesignLibrary &library, const QDir &directory)
{
    const QString name = QString::fromLatin1(samples::sampleWindowOfFormsEntry(index));
    auto *frame = new shell::FormMain(platform::ComponentRegistry::standard(), &library); // deletes itself when closed
    frame->resize(kFrameSize);
    frame->show();
    settle();
    const QString failure = openFromFormsMenu(*frame, index);
    settle();
    bool saved = failure.isEmpty() && save(frame->grab(), directory, name);
    const auto design = library.find(name.toStdString());
    if (saved && design && !design.value()->menus.empty())
        saved = renderDroppedMenu(*frame, name, directory);
    for (const TabView &view : kTabViews) {
        if (!saved || name != QLatin1String(view.window))
            continue;
        const samples::FormWidget *form = frame->sampleWindow(view.window)->form();
        for (const TabChoice &choice : view.tabs) {
            if (auto *tabs = samples::findControl<platform::TabControl>(form, choice.tabControl, choice.index))
                tabs->setCurrentTab(choice.tab);
        }
        settle();
        saved = save(frame->grab(), directory, name + QLatin1String(view.suffix));
    }
    if (!failure.isEmpty())
        std::fprintf(stderr, "%s does not open: %s\n", qPrintable(name), qPrintable(failure));
    frame->close();
    return saved;
}

bool renderUserControl(const samples::FormDescription &design, const samples::DesignLibrary &library,
                       const QDir &directory)
{
    const platform::ComponentRegistry registry = platform::ComponentRegistry::standard();
    const samples::FormBuilder builder(registry, &library);
    auto built = builder.build(design);
    if (!built) {
        std::fprintf(stderr, "%s does not build: %s\n", design.name.c_str(), qPrintable(built.description()));
        return false;
    }
    samples::FormWidget &control = *built.value();
    samples::applyDesignDefaultFont(control);
    control.show();
    settle();
    return save(control.grab(), directory, QString::fromStdString(design.name));
}

} // namespace

int main(int argc, char *argv[])
{
    application::prepareApplication();
    QApplication application(argc, argv);
    application::configureApplication(application);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: render_samples OUTPUT_DIRECTORY [DESIGN_DIRECTORY]\n");
        return 2;
    }
    QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(u"."_s)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    std::optional<samples::DesignLibrary> designsOnDisk;
    if (argc == 3) {
        if (!QFileInfo(QString::fromLocal8Bit(argv[2])).isDir()) {
            std::fprintf(stderr, "render_samples: %s: no such directory\n", argv[2]);
            return 2;
        }
        designsOnDisk = samples::DesignLibrary::fromDirectory(QString::fromLocal8Bit(argv[2]));
        if (const platform::Status checked = designsOnDisk->checkAll(); !checked) {
            std::fprintf(stderr, "%s\n", qPrintable(checked.description()));
            return 1;
        }
    }
    const samples::DesignLibrary &library = designsOnDisk ? *designsOnDisk : samples::DesignLibrary::embedded();
    bool allRendered = true;
    for (int index = 0; index < kProductScreenEntries; ++index) {
        if (library.contains(samples::sampleWindowOfFormsEntry(index)))
            allRendered = renderWindow(index, library, directory) && allRendered;
    }
    for (const QString &name : library.names()) {
        const auto design = library.find(name.toStdString());
        if (design && design.value()->role == samples::DesignRole::UserControl && name != u"WebBrowser")
            allRendered = renderUserControl(*design.value(), library, directory) && allRendered;
    }
    return allRendered ? 0 : 1;
}
