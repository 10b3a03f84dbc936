/*
 * Runs openssl to write a self-signed RSA key and a certificate for localhost, valid for two days,
 * into a temporary folder. It then reads both back. Any failure is kept as error text, and
 * isValid() stays false.
 */
#include "TestCertificate.h"

#include <QFile>
#include <QProcess>

namespace testsupport {

TestCertificate::TestCertificate()
{
    const QString keyFile = m_directory.filePath(QStringLiteral("localhost.key"));
    QProcess openssl;
    // -nodes leaves the key unencrypted, so QSslKey reads it without a passphrase.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost"), QStringLiteral("-keyout"), keyFile,
                   QStringLiteral("-out"), certificateFile()});
    // This also fails when openssl is not installed or runs longer than a minute.
    if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl could not make a certificate: ")
            + QString::fromLocal8Bit(openssl.readAllStandardError()) + openssl.errorString();
        return;
    }
    QFile certificate(certificateFile());
    QFile key(keyFile);
    if (certificate.open(QIODevice::ReadOnly))
        m_certificate = QSslCertificate(&certificate, QSsl::Pem);
    if (key.open(QIODevice::ReadOnly))
        m_key = QSslKey(&key, QSsl::Rsa, QSsl::Pem);
    // Both the certificate and the key must have been read.
    if (!isValid())
        m_error = QStringLiteral("the certificate made by openssl could not be read");
}

} // namespace testsupport
