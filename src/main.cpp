#include "report/CommandLine.h"
#include "application/Application.h"
#include "shell/FormMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // With arguments the program reports from the command line; without, it is the window program.
    if (argc > 1)
        return report::runCommandLine(argc, argv);

    application::prepareApplication();
    QApplication application(argc, argv);
    application::configureApplication(application);

    auto *frame = new shell::FormMain; // deletes itself when closed
    frame->show();
    return QApplication::exec();
}
