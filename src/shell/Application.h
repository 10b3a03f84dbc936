#pragma once

#include <QLatin1StringView>
#include <QString>

class QApplication;

namespace shell {

// The title that the program's message boxes carry.
inline constexpr QLatin1StringView kApplicationTitle{"Korvel"};

// The program's version as the frame shows it ("1.03").
QString programVersion();

// What must be settled before the QApplication exists (for the browser engine).
void prepareApplication();

// Name, version ("1.03") and icon of the program, set once at start.
void configureApplication(QApplication &application);

} // namespace shell
