#pragma once

#include "forms/DesignShape.h"

#include <QWidget>

#include <memory>

namespace bench {

// The baseline: the shape's widgets made directly with the toolkit, as a
// program written by hand would make them: plain Qt classes, places in
// pixels (twips / 15), hidden ones hidden, the same texts, fonts and colours.
// No description, no reader, no registry. The root has the client size.
std::unique_ptr<QWidget> buildBareForm(const DesignShape &shape);

} // namespace bench
