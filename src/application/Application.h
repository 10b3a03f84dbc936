#pragma once

#include <QLatin1StringView>
#include <QString>

class QApplication;

namespace application {

// The title that the program's message boxes carry.
inline constexpr QLatin1StringView kApplicationTitle{"Korvel"};

// The program's version, the same as its package's ("1.3.0").
QString programVersion();

// What must be settled before the QApplication exists (for the browser engine).
void prepareApplication();

// Name, version and icon of the program, set once at start.
void configureApplication(QApplication &application);

} // namespace application
