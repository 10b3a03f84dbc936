#pragma once

#include <QList>
#include <QString>
#include <QtPlugin>

namespace platform {

// One library behind a plugin and the version it reports of itself.
struct LibraryVersion {
    QString library;
    QString version;
};

// What a plugin's libraries say about themselves, for the workstation
// report: the plugins offer it beside their own interface, so that nothing
// outside the platform layer includes their headers.
class LibraryVersions {
public:
    virtual ~LibraryVersions() = default;

    virtual QList<LibraryVersion> libraryVersions() const = 0;
};

} // namespace platform

#define VERIFY_LIBRARY_VERSIONS_IID "lt.korvel.verify.LibraryVersions/1"
Q_DECLARE_INTERFACE(platform::LibraryVersions, VERIFY_LIBRARY_VERSIONS_IID)
