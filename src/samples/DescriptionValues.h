#pragma once

// The values of the description format, read strictly: a malformed value is
// a fault on its line, never a guess.

#include "FormDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace samples {

// A fault in a description file; the reader catches it once and reports it
// with the file's name.
struct DescriptionFault {
    int line;
    std::string reason;
};

[[noreturn]] void fail(int line, std::string reason);

// A word or text as a message quotes it: 'word'.
std::string quoted(std::string_view text);

int readInteger(std::string_view text, int line, std::string_view what);
int readBoundedInteger(std::string_view text, int line, std::string_view what, int lowest, int highest);
double readDecimal(std::string_view text, int line, std::string_view what);
// Comma-separated integers, exactly count of them.
std::vector<int> readIntegerList(std::string_view text, int line, std::string_view what, std::size_t count);
// 0x followed by one to eight hexadecimal digits.
DesignColourValue readColour(std::string_view text, int line, std::string_view what);
// WIDTHxHEIGHT in pixels, such as 21x20.
std::pair<int, int> readPixelSize(std::string_view text, int line);

std::string readIdentifier(std::string_view text, int line);

struct NameAndIndex {
    std::string name;
    std::optional<std::uint16_t> index;
};
// NAME or NAME(INDEX), the index from 0 to 65535.
NameAndIndex readNameAndIndex(std::string_view text, int line);

// Modifiers (Ctrl, Shift, Alt) and one key joined by '+', such as
// "Ctrl+Shift+F12" or "Alt+Backspace"; given back as written.
std::string readShortcut(std::string_view text, int line);

} // namespace samples
