/*
 * Checks qtDateTimeFormat, which turns a design-time date and time format into a Qt format. Each
 * row is checked twice: against the expected Qt format, and against the text the C locale makes
 * from it for one fixed moment. The rows cover letters that map unchanged, "tt" becoming "AP",
 * quoted text and letters the design format does not know. Unknown letters end up in quotes, so Qt
 * prints them literally.
 */
#include "platform/components/DesignDateFormat.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

class TestDesignDateFormat : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertsToQtFormat_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("shown"); // 5 March 2024, 14:07:09
        const auto row = [](const char *name, const char *design, const char *qt, const char *shown) {
            QTest::newRow(name) << QString::fromUtf8(design) << QString::fromUtf8(qt) << QString::fromUtf8(shown);
        };
        row("empty", "", "", "");
        row("day month year", "dd/MM/yyyy", "dd/MM/yyyy", "05/03/2024");
        row("short fields", "d-M-yy", "d-M-yy", "5-3-24");
        row("month names", "MMMM d, yyyy", "MMMM d, yyyy", "March 5, 2024");
        row("short month name", "dd MMM", "dd MMM", "05 Mar");
        row("day names", "dddd ddd", "dddd ddd", "Tuesday Tue");
        row("24-hour", "HH:mm:ss", "HH:mm:ss", "14:07:09");
        row("24-hour short", "H:m:s", "H:m:s", "14:7:9");
        row("12-hour", "hh:mm tt", "hh:mm AP", "02:07 PM");
        row("12-hour short", "h:mm tt", "h:mm AP", "2:07 PM");
        row("quoted text", "'Date: 'dd", "'Date: 'dd", "Date: 05");
        // Literal text next to a quoted run is merged into it, so the space after the closing
        // quote moves inside the quotes.
        row("quoted fields stay text", "'dd MM' yyyy", "'dd MM 'yyyy", "dd MM 2024");
        row("doubled quote", "'It''s' d", "'It''s 'd", "It's 5");
        row("quote outside quotes", "d''M", "d''M", "5'3");
        // An unterminated quote runs to the end of the format and is closed in the output.
        row("unterminated quote", "yyyy 'year", "yyyy' year'", "2024 year");
        row("unknown letters", "dd X yyyy", "dd' X 'yyyy", "05 X 2024");
        // "a" is no design field, but Qt would read it as an am/pm field, so it must be quoted to
        // stay text.
        row("letter Qt would read", "yyyy a", "yyyy' a'", "2024 a");
        row("single y", "y", "'y'", "y");
        // Neither a single "y" nor a third "y" is a design field, so "yyy" prints the two-digit
        // year followed by a literal y.
        row("three y", "yyy", "yy'y'", "24y");
        row("single t", "HH t", "HH' t'", "14 t");
        // Without "tt" the hour letters are left as they are, and Qt's "hh" with no AP field
        // prints the 24-hour value 14.
        row("12-hour without tt", "hh:mm", "hh:mm", "14:07");
    }

    void convertsToQtFormat()
    {
        QFETCH(QString, design);
        QFETCH(QString, qt);
        QFETCH(QString, shown);
        const QString converted = platform::qtDateTimeFormat(design);
        QCOMPARE(converted, qt);
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9));
        // The C locale keeps month and day names in English whatever the machine's locale, so the
        // expected text is fixed.
        QCOMPARE(QLocale::c().toString(when, converted), shown);
    }
};

QTEST_GUILESS_MAIN(TestDesignDateFormat)
#include "tst_designdateformat.moc"
