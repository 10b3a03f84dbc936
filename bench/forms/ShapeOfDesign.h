#pragma once

#include "forms/DesignShape.h"

#include "samples/FormDescription.h"

namespace bench {

// A product design as a shape, so that the bare program can make the same
// widgets directly in code.
DesignShape shapeOfDesign(const samples::FormDescription &design);

} // namespace bench
