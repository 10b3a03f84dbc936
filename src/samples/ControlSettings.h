#pragma once

#include "FormDescription.h"

#include <Qt>

class QObject;
class QWidget;

namespace samples {

// The settings that most kinds share: enabled, colours, font and tool tip.
// Colours resolve against the palette the control has, so system colours
// follow the user's colour scheme.
void applyCommonSettings(const ControlRecord &record, QWidget &control);

// The font of a design that names none: MS Sans Serif, 8.25 points (the
// desktop's sans serif where that face is missing), which the designs'
// places and sizes were made for.
void applyDesignDefaultFont(QWidget &root);

// The back colour of a design's client area.
void applyDesignBackColour(DesignColourValue colour, QWidget &root);

// A design's horizontal alignment: 0 left, 1 right, 2 centred.
Qt::Alignment horizontalAlignment(int alignment);

// A component's design settings (tabs, columns, grid size, caption, ...),
// given through the component's own interface.
void applyComponentSettings(const ControlRecord &record, QObject &component, double logicalDpi);

} // namespace samples
