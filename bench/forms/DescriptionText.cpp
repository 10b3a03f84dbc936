#include "DescriptionText.h"

#include <cstdio>

namespace bench {
namespace {

std::string quoted(const std::string &text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + '"';
}

std::string colour(std::uint32_t value)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", value);
    return hex;
}

bool showsCaption(const std::string &kind)
{
    return kind == "Label" || kind == "CommandButton" || kind == "CheckBox" || kind == "OptionButton"
        || kind == "Frame";
}

std::string place(const ShapeRecord &record)
{
    if (record.kind == "Line") {
        return " line=" + std::to_string(record.left) + "," + std::to_string(record.top) + ","
            + std::to_string(record.left + record.width) + "," + std::to_string(record.top + record.height);
    }
    return " at=" + std::to_string(record.left) + "," + std::to_string(record.top) + ","
        + std::to_string(record.width) + "," + std::to_string(record.height);
}

std::string settings(const ShapeRecord &record)
{
    std::string line;
    if (!record.text.empty())
        line += " text=" + quoted(record.text);
    if (record.style)
        line += " style=" + std::to_string(record.style);
    if (record.multiLine)
        line += " multiline scrollbars=2";
    if (record.value)
        line += " value=" + std::to_string(record.value);
    if (record.backColour)
        line += " back=" + colour(*record.backColour);
    if (record.foreColour)
        line += " fore=" + colour(*record.foreColour);
    if (record.bold)
        line += " weight=700 charset=186";
    if (!record.toolTip.empty())
        line += " tip=" + quoted(record.toolTip);
    if (record.rows)
        line += " rows=" + std::to_string(record.rows) + " cols=" + std::to_string(record.columnCount);
    if (!record.dateFormat.empty())
        line += " format=" + quoted(record.dateFormat);
    if (record.hidden)
        line += " hidden";
    return line;
}

void writeRecords(const std::vector<ShapeRecord> &records, int depth, std::string &text);

void writeRecord(const ShapeRecord &record, int depth, std::string &text)
{
    const std::string indent(std::size_t(depth) * 2, ' ');
    text += indent + record.kind + " " + record.name;
    if (record.index)
        text += "(" + std::to_string(*record.index) + ")";
    if (showsCaption(record.kind))
        text += " " + quoted(record.caption);
    text += place(record) + settings(record) + "\n";
    for (const auto &[columnText, width] : record.columns)
        text += indent + "  column " + quoted(columnText) + " width=" + std::to_string(width) + "\n";
    if (record.tabs.empty()) {
        writeRecords(record.children, depth + 1, text);
        return;
    }
    // A tab's records are nested below its line.
    for (std::size_t tab = 0; tab < record.tabs.size(); ++tab) {
        text += indent + "  tab " + std::to_string(tab) + " " + quoted(record.tabs[tab]) + "\n";
        for (const ShapeRecord &child : record.children) {
            if (child.tabPage == int(tab))
                writeRecord(child, depth + 2, text);
        }
    }
}

void writeRecords(const std::vector<ShapeRecord> &records, int depth, std::string &text)
{
    for (const ShapeRecord &record : records)
        writeRecord(record, depth, text);
}

} // namespace

std::string descriptionText(const DesignShape &shape)
{
    std::string text = "# Generated for bench_forms.\nform " + shape.name + "\nrole window\ncaption "
        + quoted(shape.caption) + "\nsize " + std::to_string(shape.width) + " " + std::to_string(shape.height)
        + "\nstate " + (shape.maximized ? "maximized" : "normal") + "\n\ncontrols\n";
    writeRecords(shape.records, 1, text);
    return text;
}

} // namespace bench
