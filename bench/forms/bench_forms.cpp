// Opening a screen of 2,000 control records (the size of the largest product
// screen) in the program against a bare program that makes the same widgets
// directly, in the same run. The screen is generated: the program gets it as
// a description in a design library and opens it through the Forms menu's
// command; the bare program builds it in code into a plain MDI child. Both
// are timed from the opening to the window painted, alternately in one
// process. The same is done for every product screen, which the program
// opens through its Forms entry and whose bare twin is made from its design
// read once beforehand. Then each side is run a few times as a fresh process
// that measures the growth of its resident set over one opening. Under
// callgrind (bench/run.sh) the openings are counted in instructions instead,
// and memory is not measured.
//
// Usage: bench_forms [rounds [SCREEN]]   (25 by default, after 2 warm-up rounds;
//                                        a product screen named: that one alone)
//        bench_forms --memory program|bare [SCREEN ENTRY]   (one memory run, used by the above;
//                                                         with a product screen and its Forms entry)

#include "common/Console.h"
#include "common/Instructions.h"
#include "common/Samples.h"
#include "common/Stopwatch.h"
#include "forms/BareOpening.h"
#include "forms/DescriptionText.h"
#include "forms/FirstPaint.h"
#include "forms/MemoryRun.h"
#include "forms/ProgramOpening.h"
#include "forms/ShapeOfDesign.h"

#include "samples/DesignLibrary.h"

#include "application/Application.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr int kDefaultRounds = 25;
constexpr int kWarmUpRounds = 2;
constexpr int kMemoryRuns = 5;
// The generated screen's goals.
constexpr double kTimeGoalRatio = 1.3;
constexpr double kMemoryGoalRatio = 1.2;
// Every product screen's goals, in time and in instructions.
constexpr double kProductFirstGoalRatio = 1.2;
constexpr double kProductLaterGoalRatio = 1.1;
constexpr double kProductMemoryGoalRatio = 1.1;
// The product screens measured, with their Forms entries.
struct ProductScreen {
    const char *name;
    int formsEntry;
};
constexpr ProductScreen kProductScreens[] = {
    {"frm_ProjDarbGraf1", 5},
    {"frmTiekUzsList", 2},
    {"frmPrekDesc", 3},
    {"frmPvmf", 4},
    {"frmEditKainininkas", 0}, // with its menu tree, made in code on the bare side
    {"frmParametrai", 1},      // the largest
};

// Milliseconds, or instructions when counting.
struct Timings {
    bench::Samples firstOpening; // the program, with a fresh library
    bench::Samples laterOpening; // the program, its user controls' designs kept
    bench::Samples bare;
    // Of the same openings, the time to the window built (open() returned).
    bench::Samples firstBuilt;
    bench::Samples laterBuilt;
    bench::Samples bareBuilt;
};

// Milliseconds from opening to painted, or the instructions executed when
// counting them; the window is closed again after.
std::optional<double> timeOpening(bench::FormOpening &side, qsizetype *widgets = nullptr,
                                  double *builtMilliseconds = nullptr)
{
    const bench::InstructionCount instructions;
    const bench::Stopwatch stopwatch;
    QMdiSubWindow *window = side.open();
    if (builtMilliseconds)
        *builtMilliseconds = stopwatch.elapsedMilliseconds();
    if (!window) {
        bench::printLine(QStringLiteral("  %1: the window did not open").arg(side.name()));
        return std::nullopt;
    }
    if (!bench::waitForFirstPaint(*window)) {
        bench::printLine(QStringLiteral("  %1: the window did not paint").arg(side.name()));
        return std::nullopt;
    }
    const double elapsed = stopwatch.elapsedMilliseconds();
    const std::optional<double> counted = instructions.count();
    if (bench::countingInstructions() && !counted) {
        bench::printLine(QStringLiteral("  %1: callgrind's count could not be read").arg(side.name()));
        return std::nullopt;
    }
    if (widgets)
        *widgets = window->findChildren<QWidget *>().size();
    side.close();
    return counted ? *counted : elapsed;
}

// The three openings of a round, in an order that turns each round, so that
// none always follows another. A window reads its own design at every
// opening; the program's later opening finds the designs of the user
// controls it nests kept from its last first opening.
bool runRound(bench::ProgramOpening &program, bench::BareOpening &bare, Timings *timings, int round)
{
    enum Opening { Bare, First, Later };
    Opening order[] = {Bare, First, Later};
    std::rotate(std::begin(order), std::begin(order) + round % std::size(order), std::end(order));
    for (const Opening opening : order) {
        if (opening == First)
            program.forgetDesign();
        double built = 0;
        const std::optional<double> elapsed =
            timeOpening(opening == Bare ? static_cast<bench::FormOpening &>(bare) : program, nullptr, &built);
        if (!elapsed)
            return false;
        if (timings) {
            (opening == Bare ? timings->bare : opening == First ? timings->firstOpening : timings->laterOpening)
                .add(*elapsed);
            (opening == Bare ? timings->bareBuilt : opening == First ? timings->firstBuilt : timings->laterBuilt)
                .add(built);
        }
    }
    return true;
}

QString mebibytes(double kibibytes)
{
    return QString::number(kibibytes / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

// The memory runs of the generated screen, or of a product screen when one
// is given.
int measureMemory(const ProductScreen *screen = nullptr, double goal = kMemoryGoalRatio)
{
    const QStringList screenArguments =
        screen ? QStringList{QString::fromLatin1(screen->name), QString::number(screen->formsEntry)} : QStringList();
    const QString label = screen ? QString::fromLatin1(screen->name) : QStringLiteral("forms");
    bench::Samples program;
    bench::Samples bare;
    bench::Samples programAnonymous;
    bench::Samples bareAnonymous;
    for (int run = 0; run < kMemoryRuns; ++run) {
        const std::optional<bench::OpeningMemory> programGrowth =
            bench::runOpeningMemory(QStringList{QStringLiteral("program")} + screenArguments);
        const std::optional<bench::OpeningMemory> bareGrowth =
            bench::runOpeningMemory(QStringList{QStringLiteral("bare")} + screenArguments);
        if (!programGrowth || !bareGrowth)
            return bench::reportBrokenRun("bench_forms", QStringLiteral("a memory run failed"));
        program.add(programGrowth->resident);
        bare.add(bareGrowth->resident);
        programAnonymous.add(programGrowth->anonymous);
        bareAnonymous.add(bareGrowth->anonymous);
    }
    bench::printLine(QStringLiteral("  resident set growth, minimum: program %1, bare %2")
                         .arg(mebibytes(program.minimum()), mebibytes(bare.minimum())));
    bench::printLine(QStringLiteral("  of it private (RssAnon), median: program %1, bare %2")
                         .arg(mebibytes(programAnonymous.median()), mebibytes(bareAnonymous.median())));
    bench::printLine(QStringLiteral("%1 memory of one opening (%2 runs each, median): program %3, bare %4, %5")
                         .arg(label)
                         .arg(kMemoryRuns)
                         .arg(mebibytes(program.median()), mebibytes(bare.median()),
                              bench::formatRatio(program.median(), bare.median(), goal)));
    return 0;
}

// Opens the screen in the program and in the bare program, alternately, for
// the warm-up and the measured rounds, and prints the medians and ratios
// under the label; false if a window did not open and paint.
bool compareOpenings(const QString &label, bench::ProgramOpening &program, bench::BareOpening &bare, int rounds,
                     double firstGoal = kTimeGoalRatio, double laterGoal = kTimeGoalRatio)
{
    Timings timings;
    for (int round = 0; round < kWarmUpRounds + rounds; ++round) {
        if (!runRound(program, bare, round >= kWarmUpRounds ? &timings : nullptr, round))
            return false;
    }
    qsizetype programWidgets = 0;
    qsizetype bareWidgets = 0;
    (void)timeOpening(program, &programWidgets);
    (void)timeOpening(bare, &bareWidgets);

    bench::printLine(QStringLiteral("  widgets in the window: program %1, bare %2").arg(programWidgets).arg(bareWidgets));
    const bool counting = bench::countingInstructions();
    const auto format = [counting](double value) {
        return counting ? bench::formatInstructions(value) : bench::formatMilliseconds(value);
    };
    if (!counting) {
        bench::printLine(QStringLiteral("  to window painted, minimum: program first %1, later %2, bare %3")
                             .arg(format(timings.firstOpening.minimum()), format(timings.laterOpening.minimum()),
                                  format(timings.bare.minimum())));
        bench::printLine(QStringLiteral("  of it to the window built, median: program first %1, later %2, bare %3")
                             .arg(format(timings.firstBuilt.median()), format(timings.laterBuilt.median()),
                                  format(timings.bareBuilt.median())));
    }
    const QString measure = counting ? QStringLiteral(", instructions") : QString();
    const double bareMedian = timings.bare.median();
    bench::printLine(QStringLiteral("%1 first opening (reading included)%2: program %3, bare %4, %5")
                         .arg(label, measure, format(timings.firstOpening.median()), format(bareMedian),
                              bench::formatRatio(timings.firstOpening, timings.bare, firstGoal)));
    bench::printLine(QStringLiteral("%1 later openings%2: program %3, bare %4, %5")
                         .arg(label, measure, format(timings.laterOpening.median()), format(bareMedian),
                              bench::formatRatio(timings.laterOpening, timings.bare, laterGoal)));
    return true;
}

// Both frames painted and of one size, or the reason why not.
QString prepareFrames(bench::ProgramOpening &program, bench::BareOpening &bare)
{
    if (const QString fault = program.designFault(); !fault.isEmpty())
        return QStringLiteral("the design: ") + fault;
    if (!bench::showFrame(program) || !bench::showFrame(bare))
        return QStringLiteral("a frame was not painted");
    // Under callgrind the frames' bars may settle some events later.
    const bench::Stopwatch settling;
    while (program.area().size() != bare.area().size() && settling.elapsedMilliseconds() < 30'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (program.area().size() != bare.area().size())
        return QStringLiteral("the two MDI areas differ in size: program %1x%2, bare %3x%4")
            .arg(program.area().width())
            .arg(program.area().height())
            .arg(bare.area().width())
            .arg(bare.area().height());
    return {};
}

// The generated screen of kScreenRecords records, given to the program as
// description text, against the same widgets in code.
int compareGeneratedScreen(int rounds)
{
    const bench::DesignShape shape = bench::generateDesignShape(bench::kFormsEntryDesign, bench::kScreenRecords);
    bench::ProgramOpening program(bench::descriptionText(shape));
    bench::BareOpening bare(shape);
    if (const QString fault = prepareFrames(program, bare); !fault.isEmpty())
        return bench::reportBrokenRun("bench_forms", fault);
    bench::printLine(QStringLiteral("forms: a screen of %1 control records, %2 rounds after %3 warm-up rounds, "
                                    "alternating, QT_QPA_PLATFORM=offscreen")
                         .arg(bench::countRecords(shape.records))
                         .arg(rounds)
                         .arg(kWarmUpRounds));
    if (!compareOpenings(QStringLiteral("forms"), program, bare, rounds))
        return bench::reportBrokenRun("bench_forms", QStringLiteral("a window did not open and paint"));
    return 0;
}

// A product screen as the program carries it, against the same widgets in
// code.
int compareProductScreen(int rounds, const ProductScreen &screen)
{
    const samples::DesignLibrary &designs = samples::DesignLibrary::embedded();
    const platform::Result<const samples::FormDescription *> design = designs.find(screen.name);
    QFile file(QStringLiteral(":/designs/screens/%1.design").arg(QLatin1StringView(screen.name)));
    if (!design || !file.open(QIODevice::ReadOnly))
        return bench::reportBrokenRun("bench_forms", QStringLiteral("the program has no design ") + screen.name);
    const bench::DesignShape shape = bench::shapeOfDesign(*design.value(), designs);
    bench::ProgramOpening program(file.readAll().toStdString(), screen.name, screen.formsEntry);
    bench::BareOpening bare(shape);
    if (const QString fault = prepareFrames(program, bare); !fault.isEmpty())
        return bench::reportBrokenRun("bench_forms", fault);

    bench::printLine(QStringLiteral("forms: %1 (%2 control records), %3 rounds after %4 warm-up rounds, alternating")
                         .arg(QLatin1StringView(screen.name))
                         .arg(bench::countRecords(shape.records))
                         .arg(rounds)
                         .arg(kWarmUpRounds));
    if (!compareOpenings(QLatin1StringView(screen.name), program, bare, rounds, kProductFirstGoalRatio,
                         kProductLaterGoalRatio))
        return bench::reportBrokenRun("bench_forms", QStringLiteral("a window did not open and paint"));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::useOffscreenPlatformByDefault();
    application::prepareApplication();
    QApplication application(argc, argv);
    application::configureApplication(application);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1StringView("--memory"))
        return bench::printOpeningMemory(arguments.value(2), arguments.value(3), arguments.value(4).toInt());
    const int rounds = bench::countArgument(arguments, 1, kDefaultRounds);
    // One product screen alone, when named (its openings only, for a profile).
    const QString only = arguments.value(2);
    for (const ProductScreen &screen : kProductScreens) {
        if (only == QLatin1StringView(screen.name))
            return compareProductScreen(rounds, screen);
    }

    if (const int status = compareGeneratedScreen(rounds); status != 0)
        return status;
    for (const ProductScreen &screen : kProductScreens) {
        if (const int status = compareProductScreen(rounds, screen); status != 0)
            return status;
    }
    // Memory is the same under callgrind; its runs are left to the timed run.
    if (bench::countingInstructions())
        return 0;
    if (const int status = measureMemory(); status != 0)
        return status;
    for (const ProductScreen &screen : kProductScreens) {
        if (const int status = measureMemory(&screen, kProductMemoryGoalRatio); status != 0)
            return status;
    }
    return 0;
}
