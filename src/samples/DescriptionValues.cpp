#include "DescriptionValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace samples {
std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

namespace {

std::string named(std::string_view what, std::string_view text)
{
    return std::string(what) + " '" + std::string(text) + "'";
}

bool isKeyName(std::string_view key)
{
    static constexpr std::array<std::string_view, 20> namedKeys{
        "Insert", "Delete", "Backspace", "Home", "End", "PgUp", "PgDown", "Up", "Down", "Left",
        "Right", "Enter", "Return", "Escape", "Tab", "Space", "Pause", "Print", "Menu", "Esc"};
    if (key.size() == 1)
        return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        int number = 0;
        const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
        return error == std::errc() && end == key.data() + key.size() && number >= 1 && number <= 24
            && key[1] != '0';
    }
    return std::find(namedKeys.begin(), namedKeys.end(), key) != namedKeys.end();
}

} // namespace

void fail(int line, std::string reason)
{
    throw DescriptionFault{line, std::move(reason)};
}

int readInteger(std::string_view text, int line, std::string_view what)
{
    int value = 0;
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    if (text.empty() || text.front() == '+')
        fail(line, "malformed number " + named(what, text));
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range)
        fail(line, "number out of range " + named(what, text));
    if (error != std::errc() || stop != end)
        fail(line, "malformed number " + named(what, text));
    return value;
}

int readBoundedInteger(std::string_view text, int line, std::string_view what, int lowest, int highest)
{
    const int value = readInteger(text, line, what);
    if (value < lowest || value > highest) {
        fail(line, named(what, text) + " must lie between " + std::to_string(lowest) + " and "
                       + std::to_string(highest));
    }
    return value;
}

double readDecimal(std::string_view text, int line, std::string_view what)
{
    // Digits with at most one decimal point, as the designs write sizes in points.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 6 || !digitsOnly(whole) || !digitsOnly(fraction)
        || (point != std::string_view::npos && fraction.empty()))
        fail(line, "malformed number " + named(what, text));
    double value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    double scale = 0.1;
    for (char c : fraction) {
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

std::vector<int> readIntegerList(std::string_view text, int line, std::string_view what, std::size_t count)
{
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        values.push_back(readInteger(text.substr(start, comma - start), line, what));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (values.size() != count)
        fail(line, named(what, text) + " needs " + std::to_string(count) + " numbers separated by commas");
    return values;
}

DesignColourValue readColour(std::string_view text, int line, std::string_view what)
{
    const std::string_view digits = text.substr(std::min<std::size_t>(2, text.size()));
    if (text.size() < 3 || text.substr(0, 2) != "0x" || digits.size() > 8)
        fail(line, "malformed colour " + named(what, text) + "; write 0x and up to eight hex digits");
    DesignColourValue value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || stop != digits.data() + digits.size())
        fail(line, "malformed colour " + named(what, text) + "; write 0x and up to eight hex digits");
    return value;
}

std::pair<int, int> readPixelSize(std::string_view text, int line)
{
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        fail(line, "malformed image size '" + std::string(text) + "'; write WIDTHxHEIGHT");
    return {readBoundedInteger(text.substr(0, x), line, "image width", 1, 1024),
            readBoundedInteger(text.substr(x + 1), line, "image height", 1, 1024)};
}

std::string readIdentifier(std::string_view text, int line)
{
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || !isLetter(text.front())
        || !std::all_of(text.begin(), text.end(), [&](char c) { return isLetter(c) || isDigit(c); }))
        fail(line, "malformed name '" + std::string(text) + "'");
    return std::string(text);
}

NameAndIndex readNameAndIndex(std::string_view text, int line)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos)
        return {readIdentifier(text, line), std::nullopt};
    if (text.back() != ')')
        fail(line, "malformed name '" + std::string(text) + "'; an index is written NAME(N)");
    const int index = readBoundedInteger(text.substr(open + 1, text.size() - open - 2), line, "index", 0,
                                         std::numeric_limits<std::uint16_t>::max());
    return {readIdentifier(text.substr(0, open), line), std::uint16_t(index)};
}

std::string readShortcut(std::string_view text, int line)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = text.find('+', start);
        parts.push_back(text.substr(start, plus - start));
        if (plus == std::string_view::npos)
            break;
        start = plus + 1;
    }
    const std::string_view key = parts.back();
    parts.pop_back();
    std::vector<std::string_view> seen;
    for (std::string_view modifier : parts) {
        if ((modifier != "Ctrl" && modifier != "Shift" && modifier != "Alt")
            || std::find(seen.begin(), seen.end(), modifier) != seen.end())
            fail(line, "malformed shortcut '" + std::string(text) + "'");
        seen.push_back(modifier);
    }
    if (!isKeyName(key))
        fail(line, "malformed shortcut '" + std::string(text) + "': unknown key '" + std::string(key) + "'");
    return std::string(text);
}

} // namespace samples
