/*
 * Checks the text decoding helpers against the way a browser picks an encoding.
 * charsetFromContentType takes the charset parameter from a Content-Type value, documentCharset
 * chooses an encoding from a byte order mark, the header or a <meta>, and describeCharset names
 * that choice with its source. decodeDocument turns the bytes into text by the same choice.
 * replaceLoneSurrogates is tested both directly and through UTF-16 and UTF-32 decoding, where any
 * unpaired surrogate must become U+FFFD. The tests need no GUI.
 */
#include "platform/TextDecoding.h"

#include <QTest>

using namespace platform;

class TestTextDecoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Labels come back lower-cased, with no quotes and no surrounding spaces. charset counts only
    // as a parameter after a semicolon, so a value with no ';' or no charset yields an empty
    // array, as does an empty header.
    void charsetFromContentType_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("none") << QByteArray("text/html") << QByteArray();
        QTest::newRow("empty header") << QByteArray() << QByteArray();
        QTest::newRow("plain") << QByteArray("text/html; charset=utf-8") << QByteArray("utf-8");
        QTest::newRow("upper case") << QByteArray("text/html; Charset=Windows-1257") << QByteArray("windows-1257");
        QTest::newRow("quoted") << QByteArray("text/plain;charset=\"ISO-8859-13\"") << QByteArray("iso-8859-13");
        QTest::newRow("after other parameter") << QByteArray("text/plain; format=flowed; charset=latin1")
                                               << QByteArray("latin1");
        QTest::newRow("spaces around") << QByteArray("text/plain ;  charset = utf-8 ") << QByteArray("utf-8");
        QTest::newRow("charset in the type is no parameter") << QByteArray("charset=utf-8") << QByteArray();
    }

    void charsetFromContentType()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, charset);
        // An empty expected array means no charset was found, not an empty label.
        QCOMPARE(platform::charsetFromContentType(contentType), charset);
    }

    // Where the label is missing or unknown, decodeDocument must fall back to UTF-8, so those rows
    // carry the UTF-8 bytes. The windows-1257 and iso-8859-13 rows share one byte string and one
    // expected text, so both labels must map these letters alike.
    void decodesLithuanianLetters_data()
    {
        // "Ąžuolas šėlo" in each encoding.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("utf-8 declared") << QByteArray("\xC4\x84\xC5\xBEuolas \xC5\xA1\xC4\x97lo") << QByteArray("utf-8");
        QTest::newRow("none declared reads utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas \xC5\xA1\xC4\x97lo")
                                                   << QByteArray();
        QTest::newRow("windows-1257") << QByteArray("\xC0\xFEuolas \xF0\xEBlo") << QByteArray("windows-1257");
        QTest::newRow("iso-8859-13") << QByteArray("\xC0\xFEuolas \xF0\xEBlo") << QByteArray("iso-8859-13");
        QTest::newRow("unknown charset reads utf-8") << QByteArray("\xC4\x84\xC5\xBEuolas \xC5\xA1\xC4\x97lo")
                                                     << QByteArray("x-no-such-charset");
    }

    void decodesLithuanianLetters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, charset);
        QCOMPARE(decodeDocument(body, charset), QStringLiteral("Ąžuolas šėlo"));
    }

    // The rows set an order of precedence: a byte order mark beats the header, the header beats a
    // <meta>, and a <meta> beats the UTF-8 default. An unknown header label is passed over in
    // favour of the <meta>. A <meta> counts only as markup, not inside a comment or an attribute
    // value, and only within the first 1,024 bytes; the filler is exactly that long, so the tag
    // there begins past the limit.
    void readsTheCharsetABrowserWould_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headerCharset");
        QTest::addColumn<QString>("described");
        QTest::addColumn<QString>("text");
        // "Ąž" in windows-1257 and in utf-8; the same bytes read differently.
        const QByteArray baltic("\xC0\xFE");
        const QByteArray utf8("\xC4\x84\xC5\xBE");
        const QString letters = QStringLiteral("Ąž");
        const QString fromMeta = QStringLiteral("windows-1257 (from <meta>)");
        const QByteArray filler(1024, ' ');

        QTest::newRow("meta charset") << "<meta charset=windows-1257>" + baltic << QByteArray() << fromMeta
                                      << "<meta charset=windows-1257>" + letters;
        QTest::newRow("meta charset quoted, upper case, after other tags")
            << "<!DOCTYPE html><html lang=lt><head><META CHARSET=\"Windows-1257\">" + baltic << QByteArray() << fromMeta
            << "<!DOCTYPE html><html lang=lt><head><META CHARSET=\"Windows-1257\">" + letters;
        QTest::newRow("http-equiv") << "<meta http-equiv='Content-Type' content='text/html; charset=windows-1257'>" + baltic
                                    << QByteArray() << fromMeta
                                    << "<meta http-equiv='Content-Type' content='text/html; charset=windows-1257'>" + letters;
        QTest::newRow("content without http-equiv is no declaration")
            << "<meta content='text/html; charset=windows-1257'>" + utf8 << QByteArray()
            << QStringLiteral("utf-8 (none declared)") << "<meta content='text/html; charset=windows-1257'>" + letters;
        QTest::newRow("a meta inside a comment is no declaration")
            << "<!-- <meta charset=utf-8> --><meta charset=windows-1257>" + baltic << QByteArray() << fromMeta
            << "<!-- <meta charset=utf-8> --><meta charset=windows-1257>" + letters;
        QTest::newRow("a meta inside an attribute value is no declaration")
            << "<p title='<meta charset=utf-8>'><meta charset=windows-1257>" + baltic << QByteArray() << fromMeta
            << "<p title='<meta charset=utf-8>'><meta charset=windows-1257>" + letters;
        QTest::newRow("beyond the first 1,024 bytes") << filler + "<meta charset=windows-1257>" + utf8 << QByteArray()
                                                      << QStringLiteral("utf-8 (none declared)")
                                                      << QString::fromLatin1(filler) + "<meta charset=windows-1257>" + letters;
        QTest::newRow("the header before the meta") << "<meta charset=windows-1257>" + utf8 << QByteArray("utf-8")
                                                    << QStringLiteral("utf-8 (from the header)")
                                                    << "<meta charset=windows-1257>" + letters;
        // The header names windows-1257, yet the UTF-8 byte order mark wins, and the mark itself
        // is left out of the text.
        QTest::newRow("the byte order mark before the header") << "\xEF\xBB\xBF" + utf8 << QByteArray("windows-1257")
                                                               << QStringLiteral("utf-8 (byte order mark)") << letters;
        QTest::newRow("utf-16le byte order mark") << QByteArray("\xFF\xFE\x04\x01\x7E\x01", 6) << QByteArray()
                                                  << QStringLiteral("utf-16le (byte order mark)") << letters;
        QTest::newRow("utf-16be byte order mark") << QByteArray("\xFE\xFF\x01\x04\x01\x7E", 6) << QByteArray()
                                                  << QStringLiteral("utf-16be (byte order mark)") << letters;
        // Only the first byte order mark is consumed; the second is decoded as U+FEFF and kept at
        // the start of the text.
        QTest::newRow("a second byte order mark is text") << "\xEF\xBB\xBF\xEF\xBB\xBF" + utf8 << QByteArray()
                                                          << QStringLiteral("utf-8 (byte order mark)")
                                                          << QChar(0xFEFF) + letters;
        QTest::newRow("an unknown header label") << utf8 << QByteArray("x-foo")
                                                 << QStringLiteral("utf-8 (the declared x-foo is unknown)") << letters;
        QTest::newRow("an unknown meta label") << "<meta charset=x-foo>" + utf8 << QByteArray()
                                               << QStringLiteral("utf-8 (the declared x-foo is unknown)")
                                               << "<meta charset=x-foo>" + letters;
        QTest::newRow("an unknown header label, then the meta") << "<meta charset=windows-1257>" + baltic
                                                                << QByteArray("x-foo") << fromMeta
                                                                << "<meta charset=windows-1257>" + letters;
        // 0x80 is the euro sign in windows-1252, a control character in ISO 8859-1.
        QTest::newRow("latin1 is read as windows-1252") << QByteArray("\x80") << QByteArray("latin1")
                                                        << QStringLiteral("windows-1252 (from the header)")
                                                        << QStringLiteral("€");
        // An upper-case US-ASCII label is widened to windows-1252 as well, so a byte above 0x7F
        // still decodes to a letter.
        QTest::newRow("us-ascii is read as windows-1252") << QByteArray("\x80") << QByteArray("US-ASCII")
                                                          << QStringLiteral("windows-1252 (from the header)")
                                                          << QStringLiteral("€");
        QTest::newRow("iso-8859-1 in meta") << QByteArray("<meta charset=iso-8859-1>\x80") << QByteArray()
                                            << QStringLiteral("windows-1252 (from <meta>)")
                                            << QStringLiteral("<meta charset=iso-8859-1>€");
        // A <meta> naming utf-16 is read as UTF-8, and the source is still reported as the <meta>.
        QTest::newRow("utf-16 in meta means utf-8") << "<meta charset=utf-16>" + utf8 << QByteArray()
                                                    << QStringLiteral("utf-8 (from <meta>)")
                                                    << "<meta charset=utf-16>" + letters;
        // utf-7 counts as an unknown label, so the bytes are read as UTF-8 and its plus and minus
        // signs stay literal text.
        QTest::newRow("utf-7 is refused") << QByteArray("+AQQBfg-") << QByteArray("utf-7")
                                          << QStringLiteral("utf-8 (the declared utf-7 is unknown)")
                                          << QStringLiteral("+AQQBfg-");
        QTest::newRow("nothing declared") << utf8 << QByteArray() << QStringLiteral("utf-8 (none declared)") << letters;
    }

    // The chosen encoding with its stated source, and the decoded text, are both checked from the
    // same body and header charset.
    void readsTheCharsetABrowserWould()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headerCharset);
        QFETCH(QString, described);
        QFETCH(QString, text);
        QCOMPARE(describeCharset(documentCharset(body, headerCharset)), described);
        QCOMPARE(decodeDocument(body, headerCharset), text);
    }

    // Each row names its encoding outright, so no byte order mark is involved. An unpaired half at
    // the start, at the end or before 'A' must become one U+FFFD while its neighbours survive. A
    // valid pair must decode to its single code point, and a surrogate code point read from UTF-32
    // is replaced as well.
    void loneSurrogatesBecomeReplacementCharacters_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QString>("text");
        const QString replacement(QChar::ReplacementCharacter);
        QTest::newRow("high without low") << QByteArray("\x00\xD8\x41\x00", 4) << QByteArray("utf-16le")
                                          << replacement + u'A';
        QTest::newRow("low without high") << QByteArray("\x41\x00\x00\xDC", 4) << QByteArray("utf-16le")
                                          << u'A' + replacement;
        QTest::newRow("high at the end") << QByteArray("\xD8\x3D", 2) << QByteArray("utf-16be") << replacement;
        QTest::newRow("a pair stays") << QByteArray("\x3D\xD8\x00\xDE", 4) << QByteArray("utf-16le")
                                      << QStringLiteral("\U0001F600");
        QTest::newRow("surrogate code point in utf-32") << QByteArray("\x00\xD8\x00\x00", 4)
                                                        << QByteArray("utf-32le") << replacement;
    }

    void loneSurrogatesBecomeReplacementCharacters()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, charset);
        QFETCH(QString, text);
        QCOMPARE(decodeDocument(body, charset), text);
    }

    // Long text is searched several characters at a time: a surrogate is
    // found wherever it stands, among characters just outside their range.
    void surrogatesAreFoundAtEveryPlace()
    {
        // The neighbours sit just outside the surrogate range (0xD7FF, 0xE000) or differ from
        // 0xD800 in a single top bit (0x5800, 0x9800), so only a check on the whole range
        // 0xD800..0xDFFF leaves them alone.
        const char16_t neighbours[] = {u'A', 0xD7FF, 0xE000, 0xF7FF, 0xFFFF, 0x5800, 0x9800};
        // Lengths 1 to 13 put each test value at every index of every string up to 13 long, first
        // and last index included, so text handled several characters at a time is covered at
        // every offset and remainder.
        for (qsizetype length = 1; length <= 13; ++length) {
            QString filler;
            for (qsizetype i = 0; i < length; ++i)
                filler += QChar(neighbours[i % std::size(neighbours)]);
            // Without surrogates the filler must come back unchanged.
            QCOMPARE(replaceLoneSurrogates(filler), filler);
            for (qsizetype at = 0; at < length; ++at) {
                // These four values are the edges of the high range (0xD800, 0xDBFF) and of the
                // low range (0xDC00, 0xDFFF). Each, standing alone, must turn into exactly one
                // U+FFFD at the same index.
                for (const char16_t lone : {char16_t(0xD800), char16_t(0xDBFF), char16_t(0xDC00), char16_t(0xDFFF)}) {
                    QString text = filler;
                    text[at] = QChar(lone);
                    QString expected = filler;
                    expected[at] = QChar::ReplacementCharacter;
                    QCOMPARE(replaceLoneSurrogates(text), expected);
                }
                // A high surrogate followed by a low one is a valid pair and must stay, wherever
                // it starts.
                if (at + 1 < length) {
                    QString paired = filler;
                    paired[at] = QChar(0xD83D);
                    paired[at + 1] = QChar(0xDE00);
                    QCOMPARE(replaceLoneSurrogates(paired), paired);
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
