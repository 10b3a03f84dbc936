#pragma once

#include "CheckResult.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace report {

// The whole workstation report: where and when it ran, and its rows in the
// order the checks ran.
struct Report {
    QString programVersion;
    QString host;
    QDateTime started; // UTC
    double seconds = 0;
    QList<CheckResult> results;

    int count(Outcome outcome) const;
    bool passed() const { return count(Outcome::Failed) == 0; }
    // 0 when every check that ran passed, 1 when one failed.
    int exitStatus() const { return passed() ? 0 : 1; }
};

} // namespace report
