// Texts from outside in the report: what a server, a page or a driver says
// reaches every format as text that the format's readers take, and the
// database password is masked only where the driver echoes it.
#include "report/CheckResult.h"
#include "report/JsonWriter.h"
#include "report/JunitWriter.h"
#include "report/OdbcCheck.h"
#include "report/Report.h"
#include "report/ReportText.h"
#include "report/TableWriter.h"
#include "ReportProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QtTest>

using report::CheckResult;
using report::Outcome;

namespace {

// A row as a check makes it from a page's or a server's words: the text in every field a writer shows.
report::Report reportWith(const QString &text)
{
    // Puts the text in the host and in each result's subject, message, title detail and, for
    // warnings and failures, its advice. Only the results go through makeTextValid; the host does
    // not, so the host checks below test each writer's own handling of it.
    report::Report report;
    report.programVersion = QStringLiteral("1.3.0");
    report.host = QStringLiteral("ws-") + text;
    // A fixed start time keeps each writer's output the same from run to run.
    report.started = QDateTime(QDate(2026, 12, 13), QTime(6, 38, 54), QTimeZone::utc());
    // One result per outcome, in this order: the JSON checks below read index 0 as the Passed one,
    // and the JUnit checks expect one failure element and two system-out elements from the others.
    for (const Outcome outcome : {Outcome::Passed, Outcome::Warning, Outcome::Failed, Outcome::Skipped}) {
        const bool needsFix = outcome == Outcome::Warning || outcome == Outcome::Failed;
        // Fields in order: id, name, subject, outcome, message, details, seconds and advice.
        CheckResult result{QStringLiteral("page"), QStringLiteral("Load URL"), QStringLiteral("http://127.0.0.1/") + text,
                           outcome, QStringLiteral("Loaded: ") + text, {{QStringLiteral("title"), text}}, 0.5,
                           needsFix ? QStringLiteral("fix ") + text : QString()};
        // The lone-surrogate rows expect U+FFFD in every format, which this call has to produce
        // before any writer sees the text.
        report::makeTextValid(result);
        report.results.append(result);
    }
    return report;
}

} // namespace

class TestReportText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyFormatCarriesHostileText_data();
    void everyFormatCarriesHostileText();
    void passwordMaskedOnlyWhereEchoed_data();
    void passwordMaskedOnlyWhereEchoed();
};

// Each expected column is the text as that format's reader returns it, not as the bytes are
// written.
void TestReportText::everyFormatCarriesHostileText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("json");  // as a JSON reader reads it back
    QTest::addColumn<QString>("xml");   // as an XML reader reads it back
    QTest::addColumn<QString>("table"); // as the table shows it

    // Half of a surrogate pair on its own has no UTF-8 encoding.
    const QChar high(0xD800);
    const QChar low(0xDC00);
    const QString replacement(QChar::ReplacementCharacter);
    QTest::newRow("lone high surrogate in a title")
        << QStringLiteral("A") + high + QStringLiteral("B") << QStringLiteral("A\uFFFDB") << QStringLiteral("A\uFFFDB")
        << QStringLiteral("A\uFFFDB");
    QTest::newRow("lone low surrogate at the end")
        << QStringLiteral("A") + low << QStringLiteral("A") + replacement << QStringLiteral("A") + replacement
        << QStringLiteral("A") + replacement;
    // A low half before a high half pairs with nothing, so each becomes its own U+FFFD.
    QTest::newRow("surrogates in the wrong order")
        << QString(low) + high << replacement + replacement << replacement + replacement << replacement + replacement;
    // JSON keeps every character escaped. XML 1.0 has no way to carry ESC, BEL or NUL, so its
    // reader gets the text without them but keeps DEL and U+0085, which XML allows. The table
    // shows each control as a \x escape of two hex digits, U+0085 as \x85.
    QTest::newRow("escape sequence, bell, NUL, DEL and a C1 control")
        << QStringLiteral("\x1B[31mred\x07\x00!\x7F\u0085")
        << QStringLiteral("\x1B[31mred\x07\x00!\x7F\u0085") << QStringLiteral("[31mred!\x7F\u0085")
        << QStringLiteral("\\x1B[31mred\\x07\\x00!\\x7F\\x85");
    // Tab and carriage return are legal in JSON and XML; only the table spells them as \t and \r.
    QTest::newRow("tab and carriage return")
        << QStringLiteral("a\tb\rc") << QStringLiteral("a\tb\rc") << QStringLiteral("a\tb\rc")
        << QStringLiteral("a\\tb\\rc");
    // Markup and a CDATA end must come back verbatim in all three formats, so each writer has to
    // escape them.
    QTest::newRow("markup and the end of a CDATA section")
        << QStringLiteral("]]><x a=\"&amp;'\">") << QStringLiteral("]]><x a=\"&amp;'\">")
        << QStringLiteral("]]><x a=\"&amp;'\">") << QStringLiteral("]]><x a=\"&amp;'\">");
    // U+FFFE and U+FFFF are not XML characters and vanish from the XML; they are not controls, so
    // the table keeps them.
    QTest::newRow("the noncharacters XML refuses")
        << QStringLiteral("a\uFFFEb\uFFFFc") << QStringLiteral("a\uFFFEb\uFFFFc") << QStringLiteral("abc")
        << QStringLiteral("a\uFFFEb\uFFFFc");
    // A character beyond the first plane is a valid surrogate pair and must come through whole in
    // every format.
    QTest::newRow("Lithuanian letters and a character beyond the first plane")
        << QStringLiteral("Ąžuolas \U0001F332") << QStringLiteral("Ąžuolas \U0001F332")
        << QStringLiteral("Ąžuolas \U0001F332") << QStringLiteral("Ąžuolas \U0001F332");
}

void TestReportText::everyFormatCarriesHostileText()
{
    QFETCH(QString, text);
    QFETCH(QString, json);
    QFETCH(QString, xml);
    QFETCH(QString, table);
    const report::Report report = reportWith(text);

    // JSON: valid UTF-8 that Qt's reader takes and Python's strict one finds true to the schema, the text read back.
    const QByteArray jsonText = report::writeJson(report);
    QVERIFY(QByteArrayView(jsonText).isValidUtf8());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonText, &error);
    QVERIFY2(document.isObject(), qPrintable(error.errorString()));
    const QString python = reporttesting::schemaFaults(jsonText);
    QVERIFY2(python.isEmpty(), qPrintable(python));
    // Index 0 is the Passed result, whose title detail carries the text.
    const QJsonObject check = document.object().value(QStringLiteral("checks")).toArray().at(0).toObject();
    QCOMPARE(check.value(QStringLiteral("details")).toObject().value(QStringLiteral("title")).toString(), json);
    QCOMPARE(document.object().value(QStringLiteral("host")).toString(), QStringLiteral("ws-") + json);

    // JUnit: well-formed for Qt's reader and for xmllint, the text read back.
    const QByteArray junitText = report::writeJunit(report);
    QVERIFY(QByteArrayView(junitText).isValidUtf8());
    // Feeds the JUnit output to xmllint on standard input; an empty result means it was accepted.
    const QString xmllint = reporttesting::refusedBy(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")},
                                                  junitText);
    QVERIFY2(xmllint.isEmpty(), qPrintable(xmllint));
    QXmlStreamReader reader(junitText);
    QStringList failures;
    QStringList systemOut;
    // Gathers, in document order, each failure's message attribute and text and each system-out
    // text.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"failure")
            failures << reader.attributes().value(QLatin1String("message")).toString() << reader.readElementText();
        else if (reader.name() == u"system-out")
            systemOut << reader.readElementText();
    }
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // A reader takes a carriage return in an element's text for a line end (XML 1.0, 2.11).
    const QString xmlElementText = QString(xml).replace(u'\r', u'\n');
    // One failure element, for the Failed result: its attribute holds the message alone, its text
    // adds the advice line and the title line.
    QCOMPARE(failures, QStringList({QStringLiteral("Loaded: ") + xml,
                                    QStringLiteral("Loaded: %1\nfix: fix %1\ntitle: %1").arg(xmlElementText)}));
    // The Passed and Warning results each give a system-out element, the warning prefixed with its
    // kind; the Skipped result gives neither a failure nor a system-out element.
    QCOMPARE(systemOut, QStringList({QStringLiteral("Loaded: %1\ntitle: %1").arg(xmlElementText),
                                     QStringLiteral("warning: Loaded: %1\nfix: fix %1\ntitle: %1").arg(xmlElementText)}));

    // Table: valid UTF-8 with no control character but the line ends, the text shown.
    const QByteArray tableText = report::writeTable(report);
    QVERIFY(QByteArrayView(tableText).isValidUtf8());
    const QString shown = QString::fromUtf8(tableText);
    // Any character below U+0020 or in U+007F to U+009F fails unless it is a line end; U+0085, for
    // one, must therefore show up as \x85.
    for (const QChar c : shown)
        QVERIFY2(c == u'\n' || !(c < u'\x20' || (c >= u'\x7F' && c <= u'\u009F')),
                 qPrintable(QStringLiteral("U+%1 in the table").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    QVERIFY2(shown.contains(QStringLiteral("Loaded: ") + table), qPrintable(shown));
    // A result that needs action shows its message, an em dash and its advice on one line.
    QVERIFY2(shown.contains(QStringLiteral("Loaded: %1 \u2014 fix: fix %1\n").arg(table)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("report for ws-") + table), qPrintable(shown));
}

void TestReportText::passwordMaskedOnlyWhereEchoed_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("masked");

    // The password "1" turns up in the address and in the error number, yet is not an echo of the
    // password, so nothing changes.
    const QString refused = QStringLiteral("Can't connect to server on '127.0.0.1' (111)");
    QTest::newRow("a password that is part of an address") << QStringLiteral("1") << refused << refused;
    // A password that is an ordinary word of the message is left alone wherever it occurs.
    QTest::newRow("a password that is a common word")
        << QStringLiteral("server") << QStringLiteral("Unknown MySQL server host 'db.korvel.lt' (-2)")
        << QStringLiteral("Unknown MySQL server host 'db.korvel.lt' (-2)");
    // The value after password= is replaced by five asterisks, whatever its length, and the rest
    // of the string stays as it was.
    QTest::newRow("the connection string echoed")
        << QStringLiteral("tikras slaptažodis")
        << QStringLiteral("[unixODBC]DRIVER={MySQL ODBC 3.51 Driver};server=h;uid=u;password=tikras slaptažodis;OPTION=149515")
        << QStringLiteral("[unixODBC]DRIVER={MySQL ODBC 3.51 Driver};server=h;uid=u;password=*****;OPTION=149515");
    // The key matches as PWD with spaces around the equals sign; the braced value, with its ; and
    // doubled closing brace, is replaced along with its braces.
    QTest::newRow("a braced value with a ; and a doubled brace")
        << QStringLiteral("a;b}c") << QStringLiteral("given PWD = {a;b}}c}; rejected")
        << QStringLiteral("given PWD = *****; rejected");
    // The password in quotes is masked, while the same digit inside the address is not.
    QTest::newRow("the password quoted, an address beside it")
        << QStringLiteral("1") << QStringLiteral("wrong password '1' for 127.0.0.1")
        << QStringLiteral("wrong password '*****' for 127.0.0.1");
    // With no password given, text that looks like a password setting is left untouched.
    QTest::newRow("no password given") << QString() << QStringLiteral("password=x") << QStringLiteral("password=x");
}

void TestReportText::passwordMaskedOnlyWhereEchoed()
{
    QFETCH(QString, password);
    QFETCH(QString, text);
    QFETCH(QString, masked);
    QCOMPARE(report::maskEchoedPassword(text, password), masked);
}

QTEST_GUILESS_MAIN(TestReportText)
#include "tst_reporttext.moc"
