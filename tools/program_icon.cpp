// Writes the program's icon as PNG files for the desktop's icon theme:
// program_icon OUTDIR SIZE... makes OUTDIR/SIZExSIZE/apps/NAME.png for each size.
#include "platform/ProgramIcon.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // Needs OUTDIR, NAME and at least one size; with fewer arguments it prints the usage and exits
    // with 2 before writing anything.
    if (argc < 4) {
        std::fputs("usage: program_icon OUTDIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that is not a number, so such an argument fails the range check
        // below.
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "program_icon: not a size: %s\n", argv[i]);
            return 2;
        }
        // For size 48 the folder is "48x48/apps", which mkpath creates under OUTDIR together with
        // any missing parents.
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = output.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        // The first failure ends the run with 1, and PNGs already written for earlier sizes are
        // kept.
        if (!output.mkpath(folder) || !platform::programIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "program_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
