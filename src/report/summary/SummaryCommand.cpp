#include "SummaryCommand.h"

namespace report {

int runSummaryCommand(const SummaryOptions &options, const QList<QByteArray> &fileNames, const QByteArray &outputFile)
{
    Q_UNUSED(options)
    Q_UNUSED(fileNames)
    Q_UNUSED(outputFile)
    return 2;
}

} // namespace report
