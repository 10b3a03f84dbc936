#include "platform/TextDecoding.h"

#include <QTest>

using namespace platform;

class TestTextDecoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(platform::charsetFromContentType(contentType), charset);
    }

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
};

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
