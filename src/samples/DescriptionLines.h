#pragma once

// The lexical layer of the description format: a file is a tree of lines
// nested by indentation (two spaces a level), each line a list of tokens.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace samples {

// A bare word ("hidden", "Check1(3)"), a quoted text, or key=value (the
// value bare or quoted).
struct Token {
    std::string key;   // empty unless the token is key=value
    std::string value; // the word, the unquoted text, or the value
    bool quoted = false;

    bool isWord() const { return key.empty() && !quoted; }
    bool isText() const { return key.empty() && quoted; }
    // What a setting is called: the key of key=value, or the flag's word.
    const std::string &settingName() const { return key.empty() ? value : key; }
};

// One line of a file, its content still a view into the file's text: tokens
// are made when the line is read, so that a large file is not held twice.
struct DescriptionLine {
    int number = 0; // 1-based, for messages
    std::string_view content;
    std::vector<DescriptionLine> children;
};

// How deep lines may nest: far beyond any design, and shallow enough that
// reading, building and freeing a tree by recursion stays far from the
// stack's end.
constexpr std::size_t kMaxNestingLevels = 64;

struct LineError {
    int line = 0;
    std::string reason;
};

// The number of the first line that holds a byte sequence that is not
// UTF-8, or 0 when all of it is.
int firstLineNotUtf8(std::string_view text);

// Splits one line's content into tokens. Quoted text uses \" \\ \n and \t.
std::optional<LineError> tokenize(std::string_view content, int lineNumber, std::vector<Token> &tokens);

// The top-level lines of a file with their nested lines, viewing into text.
// Blank lines and lines whose first character after the indentation is '#'
// are skipped; a line nested deeper than kMaxNestingLevels is refused.
std::optional<LineError> splitLines(std::string_view text, std::vector<DescriptionLine> &lines);

} // namespace samples
