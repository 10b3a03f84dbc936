#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A self-signed certificate for "localhost" made for one test run. Tests trust
// it by handing its file to the component, never through the system's store.
class TestCertificate {
public:
    TestCertificate();

    bool isValid() const { return !m_certificate.isNull() && !m_key.isNull(); }
    QString errorText() const { return m_error; }
    QString certificateFile() const { return m_directory.filePath(QStringLiteral("localhost.pem")); }

    QSslCertificate certificate() const { return m_certificate; }
    QSslKey privateKey() const { return m_key; }

private:
    QTemporaryDir m_directory;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QString m_error;
};

} // namespace testsupport
