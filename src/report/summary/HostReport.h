#pragma once

#include "report/CheckResult.h"

#include "platform/Result.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace report {

// One row of a host's report as the fleet summary needs it; the figures in
// "details" are left behind.
struct HostCheck {
    QString id;
    QString group;
    QString name;
    Outcome outcome = Outcome::Passed;
    QString message;
    QString fix; // empty in reports of the first schema, which had none
};

// One workstation's report (verify --report --format json), read back.
// Information rows are not checks: they are counted, and the program's
// version is kept, but they stay out of the checks.
struct HostReport {
    QByteArray fileName; // as the user gave it
    QString host;
    QDateTime started; // UTC
    QString programVersion;
    double seconds = 0;
    bool passed = false;
    bool strict = false;
    int schemaVersion = 2;
    int infoRows = 0;
    QList<HostCheck> checks; // in the order the checks ran, without information rows

    int count(Outcome outcome) const;
};

// Reads the file by its name's bytes. A file that cannot be read, is not
// JSON, is not a verify report or is of a schema newer than this program
// knows fails with the reason, in words for "verify: FILE: reason".
platform::Result<HostReport> readHostReport(const QByteArray &fileName);

// The same from the file's text, where the name only labels it.
platform::Result<HostReport> parseHostReport(const QByteArray &text, const QByteArray &fileName);

} // namespace report
