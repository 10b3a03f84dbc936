// The start-up baseline: an empty main window, shown, and quit as soon as it
// has been shown.

#include "startup/FirstExposure.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    const bench::FirstExposure exposure(window);
    window.show();
    return QApplication::exec();
}
