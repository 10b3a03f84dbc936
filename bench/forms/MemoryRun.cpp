/*
 * Measures how much one opening of a screen grows the process's memory, in a child process so that
 * earlier work in the same process does not blur the numbers. The parent, runOpeningMemory, starts
 * this executable again with "--memory" and the side's arguments, in an offscreen environment. The
 * child, printOpeningMemory, builds the shape, makes the side and paints its frame. Only then does
 * it sample the resident set and its anonymous part, open the window, wait for its paint and
 * sample again. It prints the two deltas as keyed lines, which the parent reads back from standard
 * output.
 */
#include "MemoryRun.h"

#include "common/Console.h"
#include "forms/BareOpening.h"
#include "forms/DescriptionText.h"
#include "forms/FirstPaint.h"
#include "forms/ProgramOpening.h"
#include "forms/ResidentMemory.h"
#include "forms/ShapeOfDesign.h"

#include "samples/DesignLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QMdiSubWindow>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <cstring>
#include <memory>

namespace bench {
namespace {

constexpr int kRunTimeoutMilliseconds = 120'000;
// Both keys end in a space: the parent matches a line by this prefix and parses the number after
// it.
constexpr char kDeltaKey[] = "resident-delta ";
constexpr char kAnonymousDeltaKey[] = "anonymous-delta ";

// The product screen's design text and its shape, as the benchmark's
// comparison reads them; false if the program has no such design.
bool readProductScreen(const QString &name, std::string &text, DesignShape &shape)
{
    // Both the parsed design and its resource file are needed. The program side gets the raw text,
    // and the bare side gets the shape that is built from the parsed design, so both make the same
    // records.
    const samples::DesignLibrary &designs = samples::DesignLibrary::embedded();
    const auto design = designs.find(name.toStdString());
    QFile file(QStringLiteral(":/designs/screens/%1.design").arg(name));
    if (!design || !file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    shape = shapeOfDesign(*design.value(), designs);
    return true;
}

std::unique_ptr<FormOpening> makeSide(const QString &side, const DesignShape &shape, const std::string &screenText,
                                      const std::string &screenName, int formsEntry)
{
    // A named product screen goes to the program as its own design text and opens through the
    // given Forms entry. Without a name, the program reads a description text written from the
    // generated shape, and the bare side builds that same shape directly. An unknown side gives
    // null.
    if (side == QLatin1StringView("program") && !screenName.empty())
        return std::make_unique<ProgramOpening>(screenText, screenName.c_str(), formsEntry);
    if (side == QLatin1StringView("program"))
        return std::make_unique<ProgramOpening>(descriptionText(shape));
    if (side == QLatin1StringView("bare"))
        return std::make_unique<BareOpening>(shape);
    return nullptr;
}

} // namespace

int printOpeningMemory(const QString &side, const QString &productScreen, int formsEntry)
{
    // Both sides hold the shape; the program also holds its text, as it
    // holds its designs as resources.
    DesignShape shape;
    std::string screenText;
    const std::string screenName = productScreen.toStdString();
    if (productScreen.isEmpty()) {
        // The generated screen takes the name that the default Forms entry opens, so the program
        // side finds it there.
        shape = generateDesignShape(kFormsEntryDesign, kScreenRecords);
    } else if (!readProductScreen(productScreen, screenText, shape)) {
        std::fprintf(stderr, "bench_forms: the program has no design %s\n", qPrintable(productScreen));
        return 1;
    }
    const std::unique_ptr<FormOpening> opening = makeSide(side, shape, screenText, screenName, formsEntry);
    if (!opening) {
        std::fprintf(stderr, "bench_forms: no side named %s\n", qPrintable(side));
        return 1;
    }
    if (!showFrame(*opening)) {
        std::fprintf(stderr, "bench_forms: the %s frame was not painted\n", qPrintable(side));
        return 1;
    }
    // Handles events left over from showing the frame, so that they do not fall inside the
    // measured span.
    QCoreApplication::processEvents();
    const std::optional<long> before = residentKibibytes();
    const std::optional<long> anonymousBefore = residentKibibytes("RssAnon");
    QMdiSubWindow *window = opening->open();
    if (!window || !waitForFirstPaint(*window)) {
        std::fprintf(stderr, "bench_forms: the %s window did not open and paint\n", qPrintable(side));
        return 1;
    }
    QCoreApplication::processEvents();
    const std::optional<long> after = residentKibibytes();
    const std::optional<long> anonymousAfter = residentKibibytes("RssAnon");
    // The samples are checked only after the opening, so a status file that cannot be read is
    // reported after the window has been built.
    if (!before || !after || !anonymousBefore || !anonymousAfter) {
        std::fprintf(stderr, "bench_forms: cannot read /proc/self/status\n");
        return 1;
    }
    // Deltas are whole KiB; for example, 50000 before and 62500 after prints "resident-delta
    // 12500".
    std::printf("%s%ld\n", kDeltaKey, *after - *before);
    std::printf("%s%ld\n", kAnonymousDeltaKey, *anonymousAfter - *anonymousBefore);
    return 0;
}

std::optional<OpeningMemory> runOpeningMemory(const QStringList &sideAndScreen)
{
    const QString side = sideAndScreen.value(0);
    QProcess process;
    process.setProcessEnvironment(bench::offscreenEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child sees "--memory" followed by the side, then the product screen and its Forms entry
    // when given. Its standard error goes straight to the parent's.
    process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--memory")} + sideAndScreen);
    if (!process.waitForFinished(kRunTimeoutMilliseconds)) {
        // Kills a child that hangs and waits once more, so the killed process is reaped before
        // returning.
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "bench_forms: the %s memory run did not end\n", qPrintable(side));
        return std::nullopt;
    }
    // A failed child has already printed its reason on the forwarded error channel, so nothing
    // more is printed here.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    std::optional<double> resident;
    std::optional<double> anonymous;
    // Lines without the key are ignored. When several lines carry the key, the last one that
    // parses wins.
    const auto valueAfter = [](const QByteArray &line, const char *key, std::optional<double> &value) {
        if (!line.startsWith(key))
            return;
        bool ok = false;
        // The key's length includes its trailing space, and trimming removes whatever whitespace
        // is left before the number.
        const double kibibytes = line.mid(qsizetype(std::strlen(key))).trimmed().toDouble(&ok);
        if (ok)
            value = kibibytes;
    };
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        valueAfter(line, kDeltaKey, resident);
        valueAfter(line, kAnonymousDeltaKey, anonymous);
    }
    // Both deltas are required; a run that printed only one counts as failed.
    if (!resident || !anonymous) {
        std::fprintf(stderr, "bench_forms: the %s memory run printed no delta\n", qPrintable(side));
        return std::nullopt;
    }
    return OpeningMemory{*resident, *anonymous};
}

} // namespace bench
