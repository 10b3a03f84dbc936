// One report file as verify --summarize reads it, whatever it holds: a file
// it refuses has a reason; a report it takes goes through the fleet summary
// and every summary format, and each comes out whole: valid UTF-8, JSON a
// reader takes, well formed JUnit XML, a table without control characters,
// and a page whose markup the report's texts cannot change.
#include "FuzzExpect.h"
#include "HtmlSkeleton.h"

#include "report/ReportText.h"
#include "report/summary/FleetSummary.h"
#include "report/summary/HostReport.h"
#include "report/summary/SummaryHtml.h"
#include "report/summary/SummaryJson.h"
#include "report/summary/SummaryJunit.h"
#include "report/summary/SummaryTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Names whose bytes every format must show as text: markup, a quote, a byte
// that is not UTF-8 and an escape.
const QByteArray kFileName("reports/<b>&\"ws\xff\x1b.json");
const QByteArray kNewerFileName("reports/ws'2.json");

// Every key and string of the JSON is valid text: a lone surrogate written
// as "\ud800" is JSON that strict readers refuse.
bool isValidText(const QJsonValue &value)
{
    if (value.isString())
        return report::validText(value.toString()) == value.toString();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue &item) { return isValidText(item); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (report::validText(member.key()) != member.key() || !isValidText(member.value()))
                return false;
        }
    }
    return true;
}

void expectWhole(const report::FleetSummary &fleet)
{
    const QByteArray json = report::writeSummaryJson(fleet);
    FUZZ_EXPECT(QByteArrayView(json).isValidUtf8());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    FUZZ_EXPECT(error.error == QJsonParseError::NoError && document.isObject());
    FUZZ_EXPECT(isValidText(document.object()));
    const QJsonArray hosts = document.object().value(QStringLiteral("hosts")).toArray();
    FUZZ_EXPECT(hosts.size() == fleet.hosts.size());
    // Each host's name comes back, a lone surrogate as U+FFFD. Qt's reader
    // drops U+FEFF inside a string, which the writer wrote.
    const auto withoutBom = [](QString value) { return value.remove(QChar(0xFEFF)); };
    for (qsizetype i = 0; i < hosts.size(); ++i)
        FUZZ_EXPECT(withoutBom(hosts.at(i).toObject().value(QStringLiteral("host")).toString())
                    == withoutBom(report::validText(fleet.hosts.at(i).host)));

    const QByteArray junit = report::writeSummaryJunit(fleet);
    FUZZ_EXPECT(QByteArrayView(junit).isValidUtf8());
    QXmlStreamReader xml(junit);
    while (!xml.atEnd())
        xml.readNext();
    FUZZ_EXPECT(!xml.hasError());

    const QByteArray table = report::writeSummaryTable(fleet);
    FUZZ_EXPECT(QByteArrayView(table).isValidUtf8());
    for (const QChar c : QString::fromUtf8(table))
        FUZZ_EXPECT(c == u'\n' || !(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)));

    const QByteArray page = report::writeSummaryHtml(fleet);
    FUZZ_EXPECT(QByteArrayView(page).isValidUtf8());
    FUZZ_EXPECT(!QString::fromUtf8(page).contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    // The same summary with every text made harmless has the same markup:
    // nothing from a report became a tag or an attribute.
    const auto skeleton = fuzzhtml::skeleton(QString::fromUtf8(page));
    FUZZ_EXPECT(skeleton.has_value());
    FUZZ_EXPECT(skeleton == fuzzhtml::skeleton(QString::fromUtf8(report::writeSummaryHtml(fuzzhtml::withPlainTexts(fleet)))));
    for (const report::HostReport &host : fleet.hosts)
        FUZZ_EXPECT(page.contains(fuzzhtml::escaped(report::xmlText(host.host)).toUtf8()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::Result<report::HostReport> read = report::parseHostReport(text, kFileName);
    if (!read) {
        FUZZ_EXPECT(!read.description().trimmed().isEmpty());
        // A refused file is listed with its reason, which may quote the file.
        expectWhole(report::summarizeFleet({}, {{kFileName, read.description()}}));
        return 0;
    }

    const report::HostReport host = read.takeValue();
    FUZZ_EXPECT(!host.host.isEmpty());
    FUZZ_EXPECT(host.started.isValid() && host.started.timeSpec() == Qt::UTC);
    FUZZ_EXPECT(host.schemaVersion == 1 || host.schemaVersion == 2);
    for (const report::HostCheck &check : host.checks)
        FUZZ_EXPECT(!check.id.isEmpty() && check.outcome != report::Outcome::Info);

    // The host's report twice, the second a second newer: the first is set aside.
    report::HostReport newer = host;
    newer.fileName = kNewerFileName;
    newer.started = host.started.addSecs(1);
    const report::FleetSummary fleet = report::summarizeFleet({host, newer}, {});
    FUZZ_EXPECT(fleet.hosts.size() == 1 && fleet.setAside.size() == 1);
    FUZZ_EXPECT(fleet.hosts.first().fileName == kNewerFileName);
    FUZZ_EXPECT(fleet.grid.size() == 1 && fleet.grid.first().size() == fleet.columns.size());
    expectWhole(fleet);
    return 0;
}
