/*
 * Compares readAddressLiteral with QHostAddress on one table of host strings: both must accept the
 * same ones and, where accepted, agree on loopback and link-local.
 */
#include "platform/AddressLiteral.h"

#include <QHostAddress>
#include <QTest>

using platform::AddressLiteral;
using platform::readAddressLiteral;

// Hosts are read as address literals the way Qt's QHostAddress reads them;
// the program does without Qt Network at start, the test holds it to Qt.
class TestAddressLiteral : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsQtDoes_data()
    {
        QTest::addColumn<QString>("host");
        // The table mixes shortened, octal, hex and overflowing IPv4 forms, stray spaces and dots,
        // IPv6 with brackets and scope ids, addresses on either side of the link-local ranges,
        // empty text and names.
        for (const char *host :
             {"127.0.0.1", "127.1", "127.000.000.001", "0x7f.1", "0177.0.0.1", "0x7f000001", "2130706433",
              "4294967295", "4294967296", "256.0.0.1", "1.2.3", "1.2.3.4.5", "127.0.0.1.", ".127.0.0.1", "08.0.0.1",
              "0x", "1", " 127.0.0.1", "127.0.0.1 ", "127.0.0.1 x", "127.0.0.1\n", "169.254.1.1", "169.255.0.1",
              "10.0.0.1", "::1", "::", "[::1]", "::ffff:127.0.0.1", "::ffff:7f00:1", "::ffff:169.254.1.1",
              "::127.0.0.1", "fe80::1", "fe80::1%eth0", "fe80::1%", "::1%lo", "febf::1", "fec0::1", "fe9f::1",
              "1:2:3:4:5:6:7:8", "1::2::3", "1.2.3.4%eth0", "", " ", "localhost", "example.lt", "ąžuolas.lt"})
            QTest::newRow(host) << QString::fromUtf8(host);
    }

    void readsAsQtDoes()
    {
        QFETCH(QString, host);
        const QHostAddress qt(host);
        const std::optional<AddressLiteral> read = readAddressLiteral(host);
        // Compared both ways: a string Qt rejects must come back empty, and one Qt takes must be
        // read.
        QCOMPARE(read.has_value(), !qt.isNull());
        if (read) {
            // The flags are checked only where both sides read an address.
            QCOMPARE(read->loopback, qt.isLoopback());
            QCOMPARE(read->linkLocal, qt.isLinkLocal());
        }
    }
};

QTEST_APPLESS_MAIN(TestAddressLiteral)
#include "tst_addressliteral.moc"
