#pragma once

// The settings of the description format's control records: which kinds
// each applies to and how its value is read into the model.

#include "DescriptionLines.h"
#include "FormDescription.h"

#include <functional>
#include <initializer_list>
#include <string_view>

namespace samples {

struct SettingRule {
    std::function<bool(std::string_view kind)> appliesTo;
    std::function<void(ControlRecord &, const Token &, int line)> read;
    bool isFlag = false; // a bare word instead of key=value
};

// The rule of a setting, or null for a key the format does not know.
const SettingRule *findSettingRule(std::string_view key);

// Whether a kind shows the quoted caption that follows a record's name.
bool showsCaption(std::string_view kind);

// The token's value as a number, which must be one of the choices.
int readChoice(const Token &token, int line, std::initializer_list<int> allowed);

} // namespace samples
