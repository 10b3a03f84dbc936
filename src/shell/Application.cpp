#include "Application.h"

#include "platform/ProgramIcon.h"
#include "platform/WebBrowser.h"
#include "samples/AccessibleSampleControls.h"

#include <QApplication>
#include <QIcon>

namespace shell {

QString programVersion()
{
    // Version 1.3.0 shows as "1.03": the minor number takes two digits.
    return QStringLiteral("%1.%2").arg(VERIFY_VERSION_MAJOR).arg(VERIFY_VERSION_MINOR, 2, 10, QLatin1Char('0'));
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

} // namespace shell
