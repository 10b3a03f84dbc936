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
};

struct DescriptionLine {
    int number = 0; // 1-based, for messages
    std::vector<Token> tokens;
    std::vector<DescriptionLine> children;
};

struct LineError {
    int line = 0;
    std::string reason;
};

// Splits one line's content into tokens. Quoted text uses \" \\ \n and \t.
std::optional<LineError> tokenize(std::string_view content, int lineNumber, std::vector<Token> &tokens);

// The top-level lines of a file with their nested lines. Blank lines and
// lines whose first character after the indentation is '#' are skipped.
std::optional<LineError> splitLines(std::string_view text, std::vector<DescriptionLine> &lines);

} // namespace samples
