#pragma once

#include "samples/FormDescription.h"

namespace checks {

// The design that the three check windows share: the input field, the
// "Tikrinti" button and a result area, in tab order.
struct CheckWindowDesign {
    const char *name;
    const char *caption;
    const char *initialText;         // what Text1 holds at design
    samples::ControlRecord resultArea;
    bool holdsInternetTransfer = false; // Inet1, never placed on screen
};

inline constexpr samples::Place kText1Place{240, 240, 6975, 285};
inline constexpr samples::Place kCommand1Place{3120, 1320, 1075, 400};

samples::FormDescription makeCheckWindowDescription(const CheckWindowDesign &design);

// The result area of the windows whose result is text.
samples::ControlRecord resultTextBox(samples::Place place);

// The result area of the window whose result is a page: the browser WebBrowser1.
samples::ControlRecord resultBrowser(samples::Place place);

} // namespace checks
