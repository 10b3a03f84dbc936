#include "DescriptionSettings.h"

#include "ControlKinds.h"
#include "DescriptionValues.h"

#include <map>

namespace samples {

bool showsCaption(std::string_view kind)
{
    return kind == "Label" || kind == "CommandButton" || kind == "CheckBox" || kind == "OptionButton"
        || kind == "Frame" || kind == "MSDataGridLib.DataGrid" || kind == "MSAdodcLib.Adodc";
}

int readChoice(const Token &token, int line, std::initializer_list<int> allowed)
{
    const int value = readInteger(token.value, line, token.key);
    for (int choice : allowed) {
        if (value == choice)
            return value;
    }
    fail(line, "setting '" + token.key + "' cannot be " + token.value);
}

namespace {

bool takesText(std::string_view kind)
{
    return kind == "TextBox" || kind == "ComboBox";
}

bool isVisual(std::string_view kind)
{
    return !isPlacedByCornerOnly(kind);
}

bool anyKind(std::string_view)
{
    return true;
}

std::function<bool(std::string_view)> kindIs(std::string_view a, std::string_view b = {})
{
    return [a, b](std::string_view kind) { return kind == a || (!b.empty() && kind == b); };
}

FontSetting &fontOf(ControlRecord &record)
{
    if (!record.font)
        record.font = FontSetting{};
    return *record.font;
}

const std::map<std::string, SettingRule, std::less<>> &settingRules()
{
    static const std::map<std::string, SettingRule, std::less<>> rules{
        {"text", {takesText, [](ControlRecord &r, const Token &t, int) { r.text = t.value; }}},
        {"hidden", {anyKind, [](ControlRecord &r, const Token &, int) { r.visible = false; }, true}},
        {"disabled", {isVisual, [](ControlRecord &r, const Token &, int) { r.enabled = false; }, true}},
        {"style", {kindIs("ComboBox", "CommandButton"), [](ControlRecord &r, const Token &t, int line) {
             r.style = r.kind == "ComboBox" ? readChoice(t, line, {0, 2}) : readChoice(t, line, {0, 1});
         }}},
        {"sorted", {kindIs("ComboBox", "ListBox"), [](ControlRecord &r, const Token &, int) { r.sorted = true; }, true}},
        {"align", {kindIs("Label", "CheckBox"), [](ControlRecord &r, const Token &t, int line) {
             r.alignment = r.kind == "Label" ? readChoice(t, line, {0, 1, 2}) : readChoice(t, line, {0, 1});
         }}},
        {"border", {kindIs("Label"), [](ControlRecord &r, const Token &t, int line) {
             r.borderStyle = readChoice(t, line, {0, 1});
         }}},
        {"multiline", {kindIs("TextBox"), [](ControlRecord &r, const Token &, int) { r.multiLine = true; }, true}},
        {"scrollbars", {kindIs("TextBox"), [](ControlRecord &r, const Token &t, int line) {
             r.scrollBars = readChoice(t, line, {0, 1, 2, 3});
         }}},
        {"value", {kindIs("CheckBox", "OptionButton"), [](ControlRecord &r, const Token &t, int line) {
             r.value = r.kind == "CheckBox" ? readChoice(t, line, {0, 1, 2}) : readChoice(t, line, {0, 1});
         }}},
        {"back", {isVisual, [](ControlRecord &r, const Token &t, int line) {
             r.backColour = readColour(t.value, line, t.key);
         }}},
        {"fore", {isVisual, [](ControlRecord &r, const Token &t, int line) {
             r.foreColour = readColour(t.value, line, t.key);
         }}},
        {"linecolour", {isLine, [](ControlRecord &r, const Token &t, int line) {
             r.borderColour = readColour(t.value, line, t.key);
         }}},
        {"font", {isVisual, [](ControlRecord &r, const Token &t, int) { fontOf(r).face = t.value; }}},
        {"points", {isVisual, [](ControlRecord &r, const Token &t, int line) {
             fontOf(r).points = readDecimal(t.value, line, t.key);
             if (fontOf(r).points <= 0)
                 fail(line, "a font needs a size of more than 0 points");
         }}},
        {"weight", {isVisual, [](ControlRecord &r, const Token &t, int line) {
             fontOf(r).weight = readChoice(t, line, {100, 200, 300, 400, 500, 600, 700, 800, 900});
         }}},
        {"italic", {isVisual, [](ControlRecord &r, const Token &, int) { fontOf(r).italic = true; }, true}},
        {"underline", {isVisual, [](ControlRecord &r, const Token &, int) { fontOf(r).underline = true; }, true}},
        {"charset", {isVisual, [](ControlRecord &r, const Token &t, int line) {
             fontOf(r).characterSet = readBoundedInteger(t.value, line, t.key, 0, 255);
         }}},
        {"tip", {isVisual, [](ControlRecord &r, const Token &t, int) { r.toolTip = t.value; }}},
        {"view", {kindIs("MSComctlLib.ListView"), [](ControlRecord &r, const Token &t, int line) {
             static const std::map<std::string, int, std::less<>> views{
                 {"icon", 0}, {"smallicon", 1}, {"list", 2}, {"report", 3}};
             const auto view = views.find(t.value);
             if (view == views.end())
                 fail(line, "view must be icon, smallicon, list or report, not " + quoted(t.value));
             r.view = view->second;
         }}},
        {"tabsperrow", {isTabControl, [](ControlRecord &r, const Token &t, int line) {
             r.tabsPerRow = readBoundedInteger(t.value, line, t.key, 1, 100);
         }}},
        {"tabheight", {isTabControl, [](ControlRecord &r, const Token &t, int line) {
             r.tabHeight = readBoundedInteger(t.value, line, t.key, 1, 10000);
         }}},
        {"current", {hasTabs, [](ControlRecord &r, const Token &t, int line) {
             r.currentTab = readBoundedInteger(t.value, line, t.key, 0, 1000);
         }}},
        {"rows", {kindIs("MSHierarchicalFlexGridLib.MSHFlexGrid"), [](ControlRecord &r, const Token &t, int line) {
             r.rows = readBoundedInteger(t.value, line, t.key, 0, 10000);
         }}},
        {"cols", {kindIs("MSHierarchicalFlexGridLib.MSHFlexGrid"), [](ControlRecord &r, const Token &t, int line) {
             r.columnCount = readBoundedInteger(t.value, line, t.key, 0, 1000);
         }}},
        {"fixedrows", {kindIs("MSHierarchicalFlexGridLib.MSHFlexGrid"), [](ControlRecord &r, const Token &t, int line) {
             r.fixedRows = readBoundedInteger(t.value, line, t.key, 0, 10000);
         }}},
        {"fixedcols", {kindIs("MSHierarchicalFlexGridLib.MSHFlexGrid"), [](ControlRecord &r, const Token &t, int line) {
             r.fixedColumns = readBoundedInteger(t.value, line, t.key, 0, 1000);
         }}},
        {"format", {kindIs("MSComCtl2.DTPicker"), [](ControlRecord &r, const Token &t, int) { r.customFormat = t.value; }}},
    };
    return rules;
}


} // namespace

const SettingRule *findSettingRule(std::string_view key)
{
    const auto rule = settingRules().find(key);
    return rule == settingRules().end() ? nullptr : &rule->second;
}

} // namespace samples
