#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Rewrites the plugin file so that it needs, in place of the library, one of
// the same length that no workstation has ("libcurl.so.4" to
// "libcurx.so.4"): its metadata still reads as before, but loading it fails
// as it does where the library is missing. Empty on success, else why not.
QString makePluginLackLibrary(const QString &pluginFile, const QByteArray &library, const QByteArray &absentLibrary);

} // namespace testsupport
