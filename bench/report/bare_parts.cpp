// The bare baseline of the report's window parts: a program that builds the
// widgets of every Forms window directly in code (bench/forms' bare form of
// each design's shape) and destroys them, then shows the page in a bare
// QWebEngineView off screen and leaves when it has loaded.
//
// Usage: bench_report_bare ADDRESS      exit status 0 when the page loaded

#include "forms/BareForm.h"
#include "forms/ShapeOfDesign.h"

#include "samples/DesignLibrary.h"
#include "samples/SampleCatalogue.h"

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
    for (const samples::CatalogueEntry &entry : samples::formsCatalogue()) {
        if (entry.isSeparator() || !library.contains(entry.designName))
            continue;
        const auto design = library.find(entry.designName);
        if (!design)
            return 1;
        const std::unique_ptr<QWidget> form = bench::buildBareForm(bench::shapeOfDesign(*design.value(), library));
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
