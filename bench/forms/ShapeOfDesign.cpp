/*
 * Turns a parsed design into a shape, recursing through nested controls and menus. Each control
 * record is copied field by field, with a few kinds keeping only their own settings. A control
 * whose kind the library knows as a user control becomes a plain container. The user control's own
 * records, themselves converted the same way, are added after the control's own children.
 */
#include "ShapeOfDesign.h"

namespace bench {
namespace {

ShapeRecord shapeOf(const samples::ControlRecord &record, const samples::DesignLibrary &library)
{
    ShapeRecord shape;
    shape.kind = record.kind;
    shape.name = record.name;
    if (record.index)
        shape.index = int(*record.index);
    shape.caption = record.caption;
    shape.text = record.text;
    // A Line stores its two ends, which become an origin and a signed extent. For example, x1 =
    // 100 and x2 = 40 give left 100 and width -60.
    if (record.lineEnds) {
        shape.left = record.lineEnds->x1;
        shape.top = record.lineEnds->y1;
        shape.width = record.lineEnds->x2 - record.lineEnds->x1;
        shape.height = record.lineEnds->y2 - record.lineEnds->y1;
    } else {
        shape.left = record.place.left;
        shape.top = record.place.top;
        shape.width = record.place.width;
        shape.height = record.place.height;
    }
    shape.hidden = !record.visible;
    shape.style = record.style;
    shape.multiLine = record.multiLine;
    shape.value = record.value;
    shape.backColour = record.backColour;
    shape.foreColour = record.foreColour;
    // Without a font of its own the record keeps the defaults: not bold, empty face and 0 points.
    if (record.font) {
        // Weight 700 or more counts as bold; 400 does not.
        shape.bold = record.font->weight >= 700;
        shape.fontFace = record.font->face;
        shape.fontPoints = record.font->points;
    }
    // Alignment is kept only for Labels; every other kind gets 0.
    shape.alignment = record.kind == "Label" ? record.alignment : 0;
    shape.borderStyle = record.borderStyle;
    shape.toolTip = record.toolTip;
    // -1 marks a record that sits on no tab page.
    shape.tabPage = record.tabPage.value_or(-1);
    for (const samples::TabSetting &tab : record.tabs)
        shape.tabs.push_back(tab.caption);
    shape.currentTab = record.currentTab;
    for (const samples::ListColumn &column : record.columns)
        shape.columns.emplace_back(column.text, column.width);
    // Rows and column count are kept only for the flex grid kind.
    if (record.kind == "MSHierarchicalFlexGridLib.MSHFlexGrid") {
        shape.rows = record.rows;
        shape.columnCount = record.columnCount;
    }
    shape.dateFormat = record.customFormat;
    for (const samples::ControlRecord &child : record.children)
        shape.children.push_back(shapeOf(child, library));
    // Both checks must pass before the kind is replaced, so a kind that the library lists but
    // cannot read stays a plain record with its own children.
    if (library.contains(record.kind)) {
        if (const auto userControl = library.find(record.kind)) {
            shape.kind = kUserControlShape;
            for (const samples::ControlRecord &child : userControl.value()->controls)
                shape.children.push_back(shapeOf(child, library));
        }
    }
    return shape;
}

ShapeMenu shapeOf(const samples::MenuRecord &record)
{
    // Menus carry no library lookups; only the fields and the submenu tree are copied.
    ShapeMenu shape{record.name, record.caption, record.shortcut, record.visible, record.enabled, {}};
    for (const samples::MenuRecord &child : record.children)
        shape.children.push_back(shapeOf(child));
    return shape;
}

} // namespace

DesignShape shapeOfDesign(const samples::FormDescription &design, const samples::DesignLibrary &library)
{
    DesignShape shape;
    shape.name = design.name;
    shape.caption = design.caption;
    shape.width = design.clientWidth;
    shape.height = design.clientHeight;
    shape.maximized = design.maximized;
    for (const samples::ControlRecord &record : design.controls)
        shape.records.push_back(shapeOf(record, library));
    for (const samples::MenuRecord &menu : design.menus)
        shape.menus.push_back(shapeOf(menu));
    return shape;
}

} // namespace bench
