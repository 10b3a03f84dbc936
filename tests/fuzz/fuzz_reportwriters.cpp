// The report's writers fed any row text: whatever a server, a page or a
// driver says, the JSON is valid UTF-8 that a JSON reader takes and gives
// the text back (lone surrogates as U+FFFD), the JUnit XML is well formed,
// and the table holds no control character but its line ends.
#include "FuzzExpect.h"

#include "report/JsonWriter.h"
#include "report/JunitWriter.h"
#include "report/Report.h"
#include "report/ReportText.h"
#include "report/TableWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input as UTF-16 code units, so that lone surrogates come too; the
    // first code unit chooses the row's outcome.
    if (size < 2)
        return 0;
    QString text(qsizetype((size - 2) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 2, size_t(text.size()) * 2);
    const auto outcome = report::Outcome(data[0] % 4);

    report::Report report;
    report.programVersion = QStringLiteral("1.3.0");
    report.host = text;
    report::CheckResult result{text, text, text, outcome, text, {{QStringLiteral("title"), text}, {text, text}}, 0.25, text};
    report.results.append(result);

    const QByteArray json = report::writeJson(report);
    FUZZ_EXPECT(QByteArrayView(json).isValidUtf8());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    FUZZ_EXPECT(document.isObject());
    const QJsonObject check = document.object().value(QStringLiteral("checks")).toArray().at(0).toObject();
    // Qt's reader drops U+FEFF inside a string (it takes it for a byte order mark); the writer wrote it.
    const auto withoutBom = [](QString value) { return value.remove(QChar(0xFEFF)); };
    FUZZ_EXPECT(withoutBom(check.value(QStringLiteral("message")).toString()) == withoutBom(report::validText(text)));

    const QByteArray junit = report::writeJunit(report);
    FUZZ_EXPECT(QByteArrayView(junit).isValidUtf8());
    QXmlStreamReader xml(junit);
    while (!xml.atEnd())
        xml.readNext();
    FUZZ_EXPECT(!xml.hasError());

    const QString table = QString::fromUtf8(report::writeTable(report));
    for (const QChar c : table)
        FUZZ_EXPECT(c == u'\n' || !(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)));
    return 0;
}
