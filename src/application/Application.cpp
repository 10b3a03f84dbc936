#include "Application.h"

#include "platform/ProgramIcon.h"
#include "platform/WebBrowser.h"
#include "samples/AccessibleSampleControls.h"

#include <QApplication>
#include <QIcon>

namespace application {

QString programVersion()
{
    return QStringLiteral(VERIFY_VERSION);
}

void prepareApplication()
{
    platform::WebBrowser::prepareApplication();
    samples::installAccessibleControls();
}

void configureApplication(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("verify"));
    QApplication::setApplicationVersion(programVersion());
    QApplication::setOrganizationName(QStringLiteral("Korvel"));
    // The installed desktop entry: the desktop shows its name and icon for the program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("lt.korvel.verify"));
    application.setWindowIcon(platform::programIcon());
}

} // namespace application
