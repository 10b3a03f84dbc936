#pragma once

#include "forms/DesignShape.h"

#include <string>

namespace bench {

// The shape written as a window's description file
// (docs/description-format.md), state normal, without menus.
std::string descriptionText(const DesignShape &shape);

} // namespace bench
