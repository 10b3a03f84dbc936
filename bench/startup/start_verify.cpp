// Starts as src/main.cpp does, and quits as soon as the frame has been shown.

#include "startup/FirstExposure.h"

#include "application/Application.h"
#include "shell/FormMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    application::prepareApplication();
    QApplication application(argc, argv);
    application::configureApplication(application);

    auto *frame = new shell::FormMain; // deletes itself when closed
    const bench::FirstExposure exposure(*frame);
    frame->show();
    return QApplication::exec();
}
