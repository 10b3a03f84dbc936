/*
 * Renames a needed library inside a plugin file, in place, and returns an empty string on success
 * or the reason it failed.
 */
#include "LibraryLackingPlugin.h"

#include <QFile>

namespace testsupport {

QString makePluginLackLibrary(const QString &pluginFile, const QByteArray &library, const QByteArray &absentLibrary)
{
    // Equal lengths keep every offset in the file unchanged, so writing over the old bytes needs
    // no truncation.
    if (library.size() != absentLibrary.size())
        return QStringLiteral("the two library names differ in length");
    QFile file(pluginFile);
    if (!file.open(QIODevice::ReadWrite))
        return file.errorString();
    QByteArray content = file.readAll();
    // The name ends with its terminating zero in the dynamic string table.
    const QByteArray needed = QByteArray(library + '\0');
    if (!content.contains(needed))
        return QStringLiteral("%1 does not name %2").arg(pluginFile, QString::fromLatin1(library));
    content.replace(needed, QByteArray(absentLibrary + '\0'));
    if (!file.seek(0) || file.write(content) != content.size())
        return file.errorString();
    return {};
}

} // namespace testsupport
