/*
 * Reads the MariaDB port from the test command's state folder and builds the check's parameter
 * line from it.
 */
#include "TestDatabase.h"

#include <QFile>
#include <QtDebug>

namespace testsupport {

int TestDatabase::port()
{
    const QString stateDirectory = qEnvironmentVariable("VERIFY_TEST_MARIADB_DIR");
    QFile portFile(stateDirectory + QStringLiteral("/port"));
    if (stateDirectory.isEmpty() || !portFile.open(QIODevice::ReadOnly)) {
        qWarning("The test MariaDB server is not running: run the tests through ctest, which starts it.");
        return 0;
    }
    // Content that is not a number gives 0.
    return QString::fromLatin1(portFile.readAll()).trimmed().toInt();
}

QString TestDatabase::parameterLine(const QString &user, const QString &password)
{
    return QStringList{QString::fromUtf8(kDatabase), user, password, QString::fromUtf8(kHost),
                       QString::number(port())}
        .join(QLatin1Char(';'));
}

} // namespace testsupport
