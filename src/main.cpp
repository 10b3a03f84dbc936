#include "shell/Application.h"
#include "shell/FormMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    shell::prepareApplication();
    QApplication application(argc, argv);
    shell::configureApplication(application);

    auto *frame = new shell::FormMain; // deletes itself when closed
    frame->show();
    return QApplication::exec();
}
