#pragma once

#include "forms/DesignShape.h"

#include "samples/DesignLibrary.h"
#include "samples/FormDescription.h"

namespace bench {

// A product design as a shape, so that the bare program can make the same
// widgets directly in code. A user control that it places becomes a plain
// container holding the user control's own records, found in the library.
DesignShape shapeOfDesign(const samples::FormDescription &design, const samples::DesignLibrary &library);

} // namespace bench
