#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace platform {

inline constexpr char kEmptyPageAddress[] = "about:blank";

// The address the web browser goes to for a text, or nothing: only http and
// https addresses with a host, and the empty page "about:blank" exactly.
// Spaces and control characters around the text are not part of the address,
// as browsers read addresses; nothing else is trimmed or guessed.
std::optional<QUrl> browserAddress(const QString &text);

// The rule above for an address the engine is asked to go to.
bool isBrowserAddress(const QUrl &address);

} // namespace platform
