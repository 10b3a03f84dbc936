#include "DescriptionLines.h"

#include <cstdint>

namespace samples {
namespace {

constexpr int kIndentWidth = 2;

bool isSpace(char c)
{
    return c == ' ';
}

std::optional<LineError> readQuoted(std::string_view content, std::size_t &at, int lineNumber, std::string &out)
{
    ++at; // the opening quote
    while (at < content.size()) {
        const char c = content[at++];
        if (c == '"')
            return std::nullopt;
        if (c == '\t')
            return LineError{lineNumber, "a tab character inside quoted text; write \\t"};
        if (c != '\\') {
            out += c;
            continue;
        }
        if (at >= content.size())
            break;
        switch (const char escaped = content[at++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default:
            return LineError{lineNumber, std::string("unknown escape \\") + escaped + " in quoted text"};
        }
    }
    return LineError{lineNumber, "quoted text is not closed"};
}

} // namespace

std::optional<LineError> tokenize(std::string_view content, int lineNumber, std::vector<Token> &tokens)
{
    std::size_t at = 0;
    while (at < content.size()) {
        if (isSpace(content[at])) {
            ++at;
            continue;
        }
        if (content[at] == '\t')
            return LineError{lineNumber, "a tab character; use spaces"};
        Token token;
        if (content[at] == '"') {
            token.quoted = true;
            if (auto error = readQuoted(content, at, lineNumber, token.value))
                return error;
        } else {
            const std::size_t start = at;
            while (at < content.size() && !isSpace(content[at]) && content[at] != '"' && content[at] != '=')
                ++at;
            const std::string_view word = content.substr(start, at - start);
            if (at < content.size() && content[at] == '=') {
                if (word.empty())
                    return LineError{lineNumber, "a setting without a name before '='"};
                token.key = std::string(word);
                ++at;
                if (at < content.size() && content[at] == '"') {
                    token.quoted = true;
                    if (auto error = readQuoted(content, at, lineNumber, token.value))
                        return error;
                } else {
                    const std::size_t valueStart = at;
                    while (at < content.size() && !isSpace(content[at]) && content[at] != '"')
                        ++at;
                    token.value = std::string(content.substr(valueStart, at - valueStart));
                    if (token.value.empty())
                        return LineError{lineNumber, "setting '" + token.key + "' has no value"};
                }
            } else {
                token.value = std::string(word);
            }
        }
        if (at < content.size() && !isSpace(content[at]))
            return LineError{lineNumber, "tokens must be separated by spaces"};
        tokens.push_back(std::move(token));
    }
    return std::nullopt;
}

std::optional<LineError> splitLines(std::string_view text, std::vector<DescriptionLine> &lines)
{
    // The open lines, one per level: where the next nested line goes.
    std::vector<std::vector<DescriptionLine> *> levels{&lines};
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        std::size_t indent = 0;
        while (indent < line.size() && isSpace(line[indent]))
            ++indent;
        const std::string_view content = line.substr(indent);
        if (content.empty() || content.front() == '#')
            continue;
        if (content.front() == '\t')
            return LineError{number, "a tab character in the indentation; use two spaces a level"};
        if (indent % kIndentWidth != 0)
            return LineError{number, "indentation must be a multiple of two spaces"};
        const std::size_t level = indent / kIndentWidth;
        if (level >= levels.size())
            return LineError{number, "indented deeper than one level below the line above"};
        if (level >= kMaxNestingLevels)
            return LineError{number, "nested deeper than " + std::to_string(kMaxNestingLevels) + " levels"};
        levels.resize(level + 1);

        std::vector<DescriptionLine> &siblings = *levels.back();
        siblings.push_back(DescriptionLine{number, content, {}});
        levels.push_back(&siblings.back().children);
        if (end == text.size())
            break;
    }
    return std::nullopt;
}

int firstLineNotUtf8(std::string_view text)
{
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        // Most of a design is ASCII: step over it without decoding.
        while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
            line += text[at] == '\n';
            ++at;
        }
        if (at == text.size())
            break;
        const auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        std::uint32_t lowest = 0;
        if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            lowest = 0x10000;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            lowest = 0x800;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
            lowest = 0x80;
        } else if (byte >= 0x80) {
            return line;
        }
        if (length > 1) {
            if (at + length > text.size())
                return line;
            std::uint32_t code = byte & (0xFFu >> (length + 1));
            for (std::size_t i = 1; i < length; ++i) {
                const auto next = static_cast<unsigned char>(text[at + i]);
                if ((next & 0xC0) != 0x80)
                    return line;
                code = (code << 6) | (next & 0x3Fu);
            }
            if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return line;
        }
        at += length;
    }
    return 0;
}

} // namespace samples
