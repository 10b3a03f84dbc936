#include "FormMain.h"

#include "ChildMenus.h"
#include "FrameSize.h"
#include "MenuArrays.h"
#include "application/Application.h"
#include "samples/SampleCatalogue.h"
#include "MenuBarKeys.h"
#include "checks/CheckStatus.h"
#include "checks/GetUrlWindow.h"
#include "checks/LoadUrlWindow.h"
#include "checks/OdbcWindow.h"
#include "platform/DesignColour.h"
#include "platform/MakerAddresses.h"
#include "platform/ProgramIcon.h"
#include "platform/ShellOpen.h"
#include "platform/Twips.h"
#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/SampleWindow.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>

namespace shell {
namespace {

constexpr int kClientWidthTwips = 11220;
constexpr int kClientHeightTwips = 8385;
constexpr std::uint32_t kApplicationWorkspaceColour = platform::kSystemColourFlag | 12u;
} // namespace

FormMain::FormMain(platform::ComponentRegistry registry, const samples::DesignLibrary *library, QWidget *parent)
    : QMainWindow(parent)
    , m_registry(std::move(registry))
    , m_library(library)
    , m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Korvel Verify"));
    setWindowIcon(platform::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    m_mdiArea->setBackground(platform::resolveDesignColour(kApplicationWorkspaceColour, palette()));
    // A child larger than the client area can be scrolled into view.
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);
    createMenus();
    createStatusLine();
    new ChildMenus(*menuBar(), *m_mdiArea);
    new MenuBarKeys(*menuBar());

    // The designed client area, within what the screen has room for; the
    // menu bar and the status line come on top of it.
    const double dpi = platform::logicalDpiOf(this);
    const QSize designed(platform::twipsToPixels(kClientWidthTwips, dpi),
                         platform::twipsToPixels(kClientHeightTwips, dpi) + menuBar()->sizeHint().height()
                             + statusBar()->sizeHint().height());
    resize(firstFrameSize(designed, screen() ? screen()->availableSize() : QSize()));
}

FormMain::~FormMain()
{
    // The windows go with the frame; their instances go after them.
    delete m_mdiArea;
}

void FormMain::createMenus()
{
    for (const MenuArray &array : frameMenuArrays()) {
        QMenu *menu = menuBar()->addMenu(array.menuCaption);
        menu->setObjectName(array.menuName);
        for (const MenuEntry &entry : array.entries) {
            QAction *action = entry.isSeparator() ? menu->addSeparator() : menu->addAction(entry.caption);
            action->setObjectName(array.arrayName);
            action->setProperty(samples::kIndexProperty, entry.index);
            if (entry.isSeparator())
                continue;
            const int index = entry.index;
            const auto command = array.command;
            connect(action, &QAction::triggered, this, [this, command, index] { (this->*command)(index); });
        }
    }
}

void FormMain::createStatusLine()
{
    // A label, so that a screen reader finds the sentence and hears it change
    // (a label tells when its text changes).
    m_statusLine = new QLabel(statusBar());
    m_statusLine->setObjectName(QStringLiteral("StatusLine"));
    m_statusLine->setTextFormat(Qt::PlainText);
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long sentence is cut at the frame's edge rather than widening the frame.
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(m_statusLine, 1);
}

QString FormMain::statusSentence() const
{
    return m_statusLine->text();
}

void FormMain::startCommand()
{
    ++m_commandCount;
    showStatus(QString());
}

void FormMain::showStatus(const QString &sentence)
{
    m_statusLine->setText(sentence);
    // The whole sentence where the frame is too narrow to show it.
    m_statusLine->setToolTip(sentence);
}

void FormMain::closeCheckWindows()
{
    // xInetControl1, xInetControl2, xOdbc1, in this order; a window that is
    // not open is passed over.
    if (m_loadUrlWindow)
        m_loadUrlWindow->close();
    if (m_getUrlWindow)
        m_getUrlWindow->close();
    if (m_odbcWindow)
        m_odbcWindow->close();
}

void FormMain::openChild(samples::WindowInstance &window)
{
    // The URL, ODBC and Remove commands go on silently past a window that
    // cannot be created.
    (void)window.open(*m_mdiArea);
}

checks::LoadUrlWindow &FormMain::loadUrlWindow()
{
    return instance(m_loadUrlWindow);
}

checks::GetUrlWindow &FormMain::getUrlWindow()
{
    return instance(m_getUrlWindow);
}

checks::OdbcWindow &FormMain::odbcWindow()
{
    return instance(m_odbcWindow);
}

void FormMain::urlCommand(int index)
{
    startCommand();
    closeCheckWindows();
    switch (index) {
    case 0:
        openChild(loadUrlWindow());
        break;
    case 1:
        openChild(getUrlWindow());
        break;
    default:
        break;
    }
}

void FormMain::odbcCommand(int index)
{
    startCommand();
    closeCheckWindows();
    if (index == 0)
        openChild(odbcWindow());
}

void FormMain::removeCommand(int index)
{
    startCommand();
    closeCheckWindows();
    if (index != 1)
        return;
    const QString address = platform::kCleanerAddress;
    showStatus(checks::uninstallHanding(address));
    // The handler ends when it will; the frame never waits for it.
    platform::shellOpenAddress(address, *this,
                               [this, address, command = m_commandCount](const platform::ShellOpenOutcome &outcome) {
                                   if (command != m_commandCount)
                                       return;
                                   showStatus(outcome.ok ? checks::uninstallTaken(address)
                                                         : checks::uninstallFailed(outcome.failure));
                               });
}

const samples::DesignLibrary &FormMain::library() const
{
    // The program's designs are read when the first sample window opens.
    return m_library ? *m_library : samples::DesignLibrary::embedded();
}

samples::SampleWindow *FormMain::sampleWindow(const std::string &designName)
{
    std::unique_ptr<samples::SampleWindow> &slot = m_sampleWindows[designName];
    if (!slot)
        slot = samples::makeSampleWindow(m_registry, library(), designName);
    return slot.get();
}

void FormMain::openSampleWindow(samples::SampleWindow &window)
{
    const platform::Status opened = window.open(*m_mdiArea);
    if (opened)
        return;
    QMessageBox box(QMessageBox::Information, QString(application::kApplicationTitle), opened.description(),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void FormMain::formsCommand(int index)
{
    startCommand();
    closeCheckWindows();
    const char *designName = samples::sampleWindowOfFormsEntry(index);
    if (!designName)
        return;
    // An entry whose design the program does not hold opens nothing.
    if (samples::SampleWindow *window = sampleWindow(designName))
        openSampleWindow(*window);
}

} // namespace shell
