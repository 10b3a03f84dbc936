/*
 * Turns one JSON report file into a HostReport. readHostReport reads the file's bytes with POSIX
 * calls and passes them to parseHostReport. parseHostReport requires, in order, JSON, a top-level
 * object, a known schema version, a host, a valid start time and a checks array, and returns a
 * Failure at the first that does not hold. checksOf converts the rows, counting information rows
 * into infoRows instead of keeping them, and HostReport::count answers from those two. Every text
 * taken from the JSON passes through textOf.
 */
#include "HostReport.h"

#include "report/ReportText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace report {
namespace {

constexpr QLatin1StringView kSchemaPrefix("lt.korvel.verify.report/");
// The highest version accepted; anything above it is refused with advice to use a newer verify,
// rather than called not a report.
constexpr int kNewestSchema = 2;

platform::Failure notAReport(const QString &why)
{
    return platform::Failure{QStringLiteral("not a verify report: ") + why};
}

// A JSON string may hold a lone surrogate ("\ud800"), which Qt's writer
// would give back as it came and strict JSON readers refuse: made valid on
// reading, as the report's own texts are before any writer sees them.
QString textOf(const QJsonValue &value)
{
    return validText(value.toString());
}

// Compares the status string with outcomeName of each of the five outcomes; one that matches none
// yields nullopt, which checksOf treats as a bad row.
std::optional<Outcome> outcomeNamed(const QString &name)
{
    for (Outcome outcome : {Outcome::Passed, Outcome::Warning, Outcome::Failed, Outcome::Skipped, Outcome::Info}) {
        if (name == outcomeName(outcome))
            return outcome;
    }
    return std::nullopt;
}

// The schema's version: 0 when the name is not a verify report's.
int schemaVersionOf(const QString &schema)
{
    // For example, the prefix followed by 2 gives 2, while a suffix of 0, -1, x or nothing gives
    // 0, as does any other prefix, so callers test only for 0.
    if (!schema.startsWith(kSchemaPrefix))
        return 0;
    bool number = false;
    const int version = schema.mid(kSchemaPrefix.size()).toInt(&number);
    return number && version > 0 ? version : 0;
}

// Stops at the first row whose id is not a non-empty string or whose status is unknown, naming its
// 1-based position. Info rows only increment *infoRows, so infoRows must point at a counter; every
// other row becomes a HostCheck, with group, name, message and fix read but not required.
platform::Result<QList<HostCheck>> checksOf(const QJsonArray &rows, int *infoRows)
{
    QList<HostCheck> checks;
    checks.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QJsonValue id = row.value(QLatin1StringView("id"));
        const std::optional<Outcome> outcome = outcomeNamed(row.value(QLatin1StringView("status")).toString());
        if (!id.isString() || id.toString().isEmpty() || !outcome)
            return notAReport(QStringLiteral("row %1 of \"checks\" has no id or no known status").arg(i + 1));
        if (*outcome == Outcome::Info) {
            ++*infoRows;
            continue;
        }
        checks.append(HostCheck{textOf(id), textOf(row.value(QLatin1StringView("group"))),
                                textOf(row.value(QLatin1StringView("name"))), *outcome,
                                textOf(row.value(QLatin1StringView("message"))),
                                textOf(row.value(QLatin1StringView("fix")))});
    }
    return checks;
}

} // namespace

// Information rows are not kept in checks, so Info is answered from the counter and the other
// outcomes are counted over checks.
int HostReport::count(Outcome outcome) const
{
    if (outcome == Outcome::Info)
        return infoRows;
    return int(std::count_if(checks.begin(), checks.end(),
                             [outcome](const HostCheck &check) { return check.outcome == outcome; }));
}

platform::Result<HostReport> parseHostReport(const QByteArray &text, const QByteArray &fileName)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return platform::Failure{QStringLiteral("not JSON: %1 at byte %2").arg(error.errorString()).arg(error.offset)};
    if (!document.isObject())
        return notAReport(QStringLiteral("the JSON is not an object"));
    const QJsonObject top = document.object();
    const QString schema = top.value(QLatin1StringView("schema")).toString();
    HostReport report;
    report.fileName = fileName;
    report.schemaVersion = schemaVersionOf(schema);
    if (report.schemaVersion == 0)
        return notAReport(QStringLiteral("its schema is not lt.korvel.verify.report/N"));
    if (report.schemaVersion > kNewestSchema)
        return platform::Failure{QStringLiteral("the report's schema %1 is newer than this verify reads "
                                                "(lt.korvel.verify.report/1 and /2): use a newer verify")
                                     .arg(schema)};
    report.host = textOf(top.value(QLatin1StringView("host")));
    if (report.host.isEmpty())
        return notAReport(QStringLiteral("it names no host"));
    // toUTC puts reports written in different time zones on one scale, so started times of the
    // same host compare directly.
    report.started = QDateTime::fromString(top.value(QLatin1StringView("started")).toString(), Qt::ISODate);
    if (!report.started.isValid())
        return notAReport(QStringLiteral("\"started\" is not an ISO 8601 time"));
    report.started = report.started.toUTC();
    const QJsonValue rows = top.value(QLatin1StringView("checks"));
    if (!rows.isArray())
        return notAReport(QStringLiteral("it has no \"checks\""));
    platform::Result<QList<HostCheck>> checks = checksOf(rows.toArray(), &report.infoRows);
    if (!checks)
        return platform::Failure{checks.description()};
    report.checks = checks.takeValue();
    report.programVersion = textOf(top.value(QLatin1StringView("program")).toObject().value(QLatin1StringView("version")));
    report.seconds = top.value(QLatin1StringView("seconds")).toDouble();
    report.strict = top.value(QLatin1StringView("strict")).toBool();
    // Where the report does not say, a host passed when none of its checks failed.
    const QJsonValue passed = top.value(QLatin1StringView("passed"));
    // For example, with no passed key, rows passed, warning and failed give false, while rows with
    // only warnings give true.
    report.passed = passed.isBool() ? passed.toBool() : report.count(Outcome::Failed) == 0;
    return report;
}

platform::Result<HostReport> readHostReport(const QByteArray &fileName)
{
    const auto cannotRead = [](int error) {
        return platform::Failure{QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(error))};
    };
    // O_CLOEXEC keeps the descriptor out of any child process started while the reading threads
    // run.
    const int descriptor = ::open(fileName.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return cannotRead(errno);
    // Straight into the text, sized by the file where it has one: the
    // reports are read by the thousand.
    struct stat status {};
    // Only a regular file's size sizes the buffer; a pipe or device starts at 64 KiB.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    // The extra byte leaves room for the final read that returns 0. For example, a 1000-byte file
    // gets 1001 bytes, reads 1000, then reads 0 without the buffer doubling.
    QByteArray text(regular ? qsizetype(status.st_size) + 1 : 65536, Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        // Doubling lets a file that grew after fstat, or a stream past 64 KiB, still be read
        // whole.
        if (used == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = ::read(descriptor, text.data() + used, size_t(text.size() - used));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // errno is saved before close, which may change it.
            const int error = errno;
            ::close(descriptor);
            return cannotRead(error);
        }
        if (got == 0)
            break;
        used += got;
    }
    // Drops the uninitialized tail, so only bytes actually read reach the parser.
    text.truncate(used);
    ::close(descriptor);
    return parseHostReport(text, fileName);
}

} // namespace report
