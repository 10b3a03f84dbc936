#include "Instructions.h"

#include <QFile>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else // no counting without valgrind's headers
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#endif

namespace bench {
namespace {

// Callgrind numbers the files of its dumps from 1, after the output file's name.
int g_dumps = 0;

std::optional<double> totalInFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("totals:") || line.startsWith("summary:")) {
            bool ok = false;
            // Ir comes first; a run with the cache simulated adds more events after it.
            const double total = line.mid(line.indexOf(':') + 1).simplified().split(' ').value(0).toDouble(&ok);
            if (ok)
                return total;
        }
    }
    return std::nullopt;
}

} // namespace

bool countingInstructions()
{
    return RUNNING_ON_VALGRIND && qEnvironmentVariableIsSet(kCallgrindOutVariable);
}

void InstructionCount::restart()
{
    if (countingInstructions())
        CALLGRIND_ZERO_STATS;
}

std::optional<double> InstructionCount::count() const
{
    return countInstructionsSoFar();
}

std::optional<double> countInstructionsSoFar()
{
    if (!countingInstructions())
        return std::nullopt;
    CALLGRIND_DUMP_STATS;
    ++g_dumps;
    return totalInFile(qEnvironmentVariable(kCallgrindOutVariable) + QLatin1Char('.') + QString::number(g_dumps));
}

QStringList callgrindCommand(const QString &outputFile)
{
    return {QStringLiteral("valgrind"), QStringLiteral("--tool=callgrind"), QStringLiteral("-q"),
            QStringLiteral("--callgrind-out-file=") + outputFile};
}

QString formatInstructions(double instructions)
{
    return QString::number(instructions / 1e6, 'f', 1) + QStringLiteral(" M instructions");
}

} // namespace bench
