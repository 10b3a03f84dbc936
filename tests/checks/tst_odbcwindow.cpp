/*
 * Runs the Check ODBC window against a live test database server and against local TCP listeners
 * that accept but never answer. Each test shows a fresh main frame and opens the window with
 * odbcCommand(0); a check is the line in text1 sent with Enter or a click on command1, and its
 * outcome appears in text2. The window's connection object is made by the first check, outlives
 * the window and refuses a second open while it is open, and several tests depend on that order.
 * Time bounds show that a silent server or a refused line never stalls the window.
 */
#include "checks/OdbcWindow.h"
#include "platform/MultiLineTextBox.h"
#include "shell/FormMain.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

using namespace Qt::StringLiterals;

using testsupport::TestDatabase;

namespace {

// The line the field holds on opening; it also reaches the driver unchanged as one row of
// check_data.
const QString kDesignText = QStringLiteral("database;user;password;hostname;port");
const QString kConnected = QStringLiteral("Connected");
const QString kNotAllowedWhenOpen = QStringLiteral("Operation is not allowed when the object is open.");

QString goodLine()
{
    // A full parameter line for the test server with its regular user and password, as
    // TestDatabase builds it.
    return TestDatabase::parameterLine(QString::fromUtf8(TestDatabase::kUser), QString::fromUtf8(TestDatabase::kPassword));
}

} // namespace

class TestOdbcWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test needs the server, so the run stops at once when none is reachable.
    void initTestCase() { QVERIFY2(TestDatabase::port() > 0, "the test MariaDB server is not running"); }

    void init()
    {
        // A fresh frame for each test, so no window or connection carries over from an earlier
        // test.
        m_frame = new shell::FormMain;
        m_frame->show();
        QVERIFY(QTest::qWaitForWindowActive(m_frame));
        m_frame->odbcCommand(0);
        QVERIFY(window().isOpen());
    }

    // m_frame is a raw pointer that init makes again before every test.
    void cleanup() { delete m_frame; }

    void openingSteps()
    {
        QMdiSubWindow *sub = window().subWindow();
        QCOMPARE(sub->windowTitle(), QStringLiteral("Check ODBC"));
        QCOMPARE(sub->objectName(), QStringLiteral("xOdbc1"));
        QVERIFY(sub->isMaximized());
        QCOMPARE(window().text1()->text(), kDesignText);
        QVERIFY(text2()->toPlainText().isEmpty());
        QCOMPARE(window().command1()->text(), QStringLiteral("Tikrinti"));
        QTRY_VERIFY(window().text1()->hasFocus());
        QVERIFY(!window().inet1()); // its design holds no transfer component
        QVERIFY(!window().connection()); // made by the first check, not by opening
    }

    void check_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expectedResult"); // empty: not known beforehand
        QTest::addColumn<QString>("resultPart");     // what a failure must name; empty: any outcome
        // Whether the held string must contain a port attribute, which only a non-empty fifth
        // field adds.
        QTest::addColumn<bool>("portInString");

        const QString port = QString::number(TestDatabase::port());
        QTest::newRow("connected") << goodLine() << kConnected << QString() << true;
        // Spaces around the fields are trimmed before the string is built, so the connection still
        // succeeds.
        QTest::newRow("spaces around the fields")
            << QStringLiteral("  verify_test ; verify ;  tikras slaptažodis  ; 127.0.0.1 ; %1  ").arg(port) << kConnected
            << QString() << true;
        QTest::newRow("sixth and later fields dropped") << goodLine() + QStringLiteral(";kita;dar") << kConnected
                                                        << QString() << true;
        // Brace quoting against a real server: a password that starts with '{' must arrive intact.
        QTest::newRow("password that begins with a brace")
            << TestDatabase::parameterLine(QString::fromUtf8(TestDatabase::kBraceUser),
                                           QString::fromUtf8(TestDatabase::kBracePassword))
            << kConnected << QString() << true;
        // Unquoted, the driver would read "verify;password={x}" as the user and send no password.
        QTest::newRow("brace after a tab bends nothing")
            << QStringLiteral("verify_test;\t{verify;x};127.0.0.1;%1").arg(port) << QString() << "{verify'@"
            << true;
        // The failure names the user but, as checked below, never the wrong password.
        QTest::newRow("wrong password")
            << TestDatabase::parameterLine(QStringLiteral("verify"), QStringLiteral("neteisingas")) << QString()
            << "Access denied for user 'verify'" << true;
        // A host under the reserved .invalid domain never resolves; the failure must name it.
        QTest::newRow("unknown host") << QStringLiteral("verify_test;verify;x;no-such-host.invalid;%1").arg(port)
                                      << QString() << "no-such-host.invalid" << true;
        // The design text goes to the driver as written, with "hostname" as the host.
        QTest::newRow("untouched design text") << kDesignText << QString() << "hostname" << true;
        // No port field, so no port attribute is added.
        QTest::newRow("four fields, no port")
            << QStringLiteral("verify_test;verify;x;no-such-host.invalid") << QString() << "no-such-host.invalid"
            << false;
        // Empty fields: the driver's defaults decide where it goes (a local
        // server may even let the user in), so only the string is certain.
        QTest::newRow("single separator") << QStringLiteral(";") << QString() << QString() << false;
    }

    void check()
    {
        QFETCH(QString, line);
        QFETCH(QString, expectedResult);
        QFETCH(QString, resultPart);
        QFETCH(bool, portInString);

        // The check runs synchronously, so text2 already holds the outcome when the key event
        // returns.
        window().text1()->setText(line);
        QTest::keyClick(window().text1(), Qt::Key_Return);

        const QString result = text2()->toPlainText();
        QVERIFY(!result.isEmpty());
        // An exact result is compared where it is known; otherwise a named part must show a
        // failure that is not "Connected"; with neither, any non-empty text passes.
        if (!expectedResult.isEmpty()) {
            QCOMPARE(result, expectedResult);
        } else if (!resultPart.isEmpty()) {
            QVERIFY2(result != kConnected, qPrintable(result));
            QVERIFY2(result.contains(resultPart), qPrintable(result));
            // "neteisingas" is the password of the wrong-password row, so no result may echo it.
            QVERIFY2(!result.contains(QStringLiteral("neteisingas")), "the password is never shown");
        }
        // The check neither trims nor rewrites the field.
        QCOMPARE(window().text1()->text(), line);

        // Every check, failing or not, leaves a connection object behind.
        QVERIFY(window().connection());
        const QString held = window().connection()->connectionString();
        // The held string is the built one with a further provider attribute in front of it.
        QVERIFY2(held.startsWith(QStringLiteral("Provider=MSDataShape;Data Provider=MSDASQL;"
                                                "DRIVER={MySQL ODBC 3.51 Driver};server=")),
                 qPrintable(held));
        QVERIFY2(held.contains(QStringLiteral(";OPTION=149515")), qPrintable(held));
        QCOMPARE(held.contains(QStringLiteral(";Port=")), portInString);
        QCOMPARE(window().connection()->cursorLocation(), platform::AdoConnection::kCursorsOnClient);
    }

    void lineWithoutSeparatorOnlyReturnsTheFocus()
    {
        // A marker that must survive a click that runs no check.
        text2()->setPlainText(QStringLiteral("ankstesnis"));
        window().text1()->setText(QStringLiteral("db.korvel.lt"));
        // The line has no separator, so the click runs no check and only returns the focus to the
        // field.
        QTest::mouseClick(window().command1(), Qt::LeftButton);
        QTRY_VERIFY(window().text1()->hasFocus());
        QCOMPARE(text2()->toPlainText(), QStringLiteral("ankstesnis"));
        QVERIFY(!window().connection());
    }

    void secondCheckMeetsTheOpenConnection()
    {
        window().text1()->setText(goodLine());
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QCOMPARE(text2()->toPlainText(), kConnected);

        // Keypad Enter triggers the check just as Return does; the connection is still open, so
        // this open fails and the first connection stays open.
        QTest::keyClick(window().text1(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(text2()->toPlainText(), kNotAllowedWhenOpen);
        QVERIFY(window().connection()->isOpen());
    }

    void connectionOutlivesTheWindow()
    {
        window().text1()->setText(goodLine());
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QCOMPARE(text2()->toPlainText(), kConnected);
        // Kept to compare with the connection the reopened window holds.
        const platform::AdoConnection *connection = window().connection();

        m_frame->urlCommand(1); // any command closes the check windows
        QVERIFY(!window().isOpen());
        // Closing the window left the connection open.
        QVERIFY(connection->isOpen());

        m_frame->odbcCommand(0);
        QVERIFY(window().isOpen());
        // The reopened window starts from its design text and an empty result, yet holds the same
        // connection.
        QCOMPARE(window().text1()->text(), kDesignText);
        QVERIFY(text2()->toPlainText().isEmpty());
        QCOMPARE(window().connection(), connection);

        window().text1()->setText(goodLine());
        QTest::keyClick(window().text1(), Qt::Key_Return);
        // Still open from the earlier check, so this check meets the refusal too.
        QCOMPARE(text2()->toPlainText(), kNotAllowedWhenOpen);
    }

    void silentServerTimesOutAndTheProgramGoesOn()
    {
        // A first, failing check makes the connection, whose time-out the test then shortens.
        window().text1()->setText(TestDatabase::parameterLine(QStringLiteral("verify"), QStringLiteral("neteisingas")));
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QVERIFY(window().connection());
        // Possible only after the first check has made the connection; the shorter wait bounds the
        // next open.
        QVERIFY(window().connection()->setConnectionTimeout(std::chrono::seconds(1)));

        QTcpServer silent; // accepts at the TCP level, never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        // Points the driver at the silent listener, which never answers the login.
        const QString silentLine = QStringLiteral("verify_test;verify;x;127.0.0.1;%1").arg(silent.serverPort());
        window().text1()->setText(silentLine);
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed()))); // the default is 15 s
        const QString failure = text2()->toPlainText();
        QVERIFY(!failure.isEmpty());
        // The failure is the time-out, not a login refused by the real server.
        QVERIFY2(!failure.contains(QStringLiteral("Access denied")), qPrintable(failure));
        QVERIFY(!window().connection()->isOpen());

        // After the time-out a good line still connects.
        window().text1()->setText(goodLine());
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QCOMPARE(text2()->toPlainText(), kConnected);
    }

    // A NUL would end the string that the driver reads, and everything after
    // it (the port, the time-out) would be lost: the line is refused before
    // anything opens, whichever server it names, and the window goes on.
    void aNulInAnyFieldIsRefusedBeforeAnythingOpens_data()
    {
        // Which field gets the NUL, from 0 (database) to 4 (port).
        QTest::addColumn<int>("field");
        // Whether the line points at the mute listener or at the real server.
        QTest::addColumn<bool>("muteServer");
        const char *const names[] = {"database", "user", "password", "hostname", "port"};
        // Two rows for each field, ten rows in all.
        for (int field = 0; field < 5; ++field) {
            QTest::addRow("%s, database server", names[field]) << field << false;
            QTest::addRow("%s, mute server", names[field]) << field << true;
        }
    }

    void aNulInAnyFieldIsRefusedBeforeAnythingOpens()
    {
        QFETCH(int, field);
        QFETCH(bool, muteServer);
        QTcpServer mute; // accepts at the TCP level, never answers
        QVERIFY(mute.listen(QHostAddress::LocalHost));
        // Against the mute listener, a line that reached the driver would hang until the time
        // bound caught it.
        QStringList fields = muteServer
            ? QStringList{u"verify_test"_s, u"verify"_s, u"x"_s, u"127.0.0.1"_s, QString::number(mute.serverPort())}
            : goodLine().split(u';');
        // The NUL goes in after the first character of the chosen field; the password "x", for
        // instance, becomes "x" followed by NUL.
        fields[field].insert(1, QChar(u'\0'));
        window().text1()->setText(fields.join(u';'));

        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(text2()->toPlainText(),
                 u"The connection string holds a NUL character, which ODBC cannot carry to the driver; "
                 "the connection was not opened."_s);
        // The connection object exists but stays closed.
        QVERIFY(!window().connection()->isOpen());
        // No pending connection on the mute listener shows that the driver never tried to reach
        // it.
        QVERIFY(!mute.waitForNewConnection(0)); // nothing knocked

        // The refusal left the connection closed, so a good line then connects.
        window().text1()->setText(goodLine());
        QTest::keyClick(window().text1(), Qt::Key_Return);
        QCOMPARE(text2()->toPlainText(), kConnected);
    }

private:
    checks::OdbcWindow &window() { return m_frame->odbcWindow(); }
    QPlainTextEdit *text2() { return window().text2(); }

    shell::FormMain *m_frame = nullptr;
};

QTEST_MAIN(TestOdbcWindow)
#include "tst_odbcwindow.moc"
