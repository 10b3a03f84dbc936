#pragma once

#include <QLatin1StringView>

class QApplication;

namespace shell {

// The title that the program's message boxes carry.
inline constexpr QLatin1StringView kApplicationTitle{"Korvel"};

// What must be settled before the QApplication exists (for the browser engine).
void prepareApplication();

// Name, version ("1.03") and icon of the program, set once at start.
void configureApplication(QApplication &application);

} // namespace shell
