#pragma once

#include <QString>

namespace report {

struct CheckResult;

// What a server, a driver, a page or the system says reaches the report as
// it came. Before a writer sees it, it is made text that every format can
// carry; each format then shows it in its own way.

// A surrogate without its partner becomes U+FFFD, so the text encodes as
// valid UTF-8.
QString validText(QString text);
// Valid text without the characters XML 1.0 cannot carry (the C0 controls
// other than tab, line feed and carriage return; U+FFFE and U+FFFF), which
// are dropped.
QString xmlText(const QString &text);
// Valid text for a terminal: the control characters (C0, DEL, C1) shown as
// escapes ("\t", "\r", "\x1B"), so that no sequence reaches the terminal raw.
QString visibleText(const QString &text);
// Visible text on one line, for a table: each line break shown as " / ".
QString oneLineText(const QString &text);

// The row's texts made valid.
void makeTextValid(CheckResult &result);

} // namespace report
