#pragma once

#include "FormDescription.h"

class QObject;
class QWidget;

namespace samples {

// Creates a control of an intrinsic kind inside its container, with the
// settings that belong to the kind (caption, text, style, value, ...). Place,
// visibility and the settings that all kinds share are the builder's. Null
// for a kind that is not intrinsic.
QObject *createIntrinsicControl(const ControlRecord &record, QWidget *container, double logicalDpi);

} // namespace samples
