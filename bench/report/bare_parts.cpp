// The bare baseline of the report's window parts: a program that builds the
// widgets of every Forms window directly in code (bench/forms' bare form of
// each design's shape) and destroys them, then shows the page in a bare
// QWebEngineView off screen and leaves when it has loaded.
//
// Usage: bench_report_bare ADDRESS      exit status 0 when the page loaded

#include "forms/BareForm.h"
#include "forms/ShapeOfDesign.h"

#include "samples/DesignLibrary.h"
#include "shell/MenuArrays.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_report_bare ADDRESS\n");
        return 2;
    }
    const samples::DesignLibrary &library = samples::DesignLibrary::embedded();
    for (const shell::MenuArray &array : shell::frameMenuArrays()) {
        if (array.menuName != u"mnuForms")
            continue;
        for (const shell::MenuEntry &entry : array.entries) {
            const char *name = shell::sampleWindowOfFormsEntry(entry.index);
            if (!name || !library.contains(name))
                continue;
            const auto design = library.find(name);
            if (!design)
                return 1;
            const std::unique_ptr<QWidget> form = bench::buildBareForm(bench::shapeOfDesign(*design.value(), library));
        }
    }

    QWebEngineView view;
    view.resize(800, 600);
    int status = 1;
    QObject::connect(&view, &QWebEngineView::loadFinished, &application, [&](bool ok) {
        status = ok ? 0 : 1;
        QCoreApplication::quit();
    });
    QTimer::singleShot(60'000, &application, &QCoreApplication::quit);
    view.load(QUrl(QString::fromLocal8Bit(argv[1])));
    QApplication::exec();
    return status;
}
