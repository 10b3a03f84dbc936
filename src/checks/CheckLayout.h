#pragma once

namespace checks {

// A control's place in twips, kept in single precision like the window's
// own arithmetic.
struct LayoutRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    friend bool operator==(const LayoutRect &, const LayoutRect &) = default;
};

struct CheckLayout {
    LayoutRect text1;
    LayoutRect command1;
    LayoutRect result;

    friend bool operator==(const CheckLayout &, const CheckLayout &) = default;
};

// Places the input field, the button and the result area for a window of the
// given outer width and height (border and caption included), step by step,
// each step reading what the earlier ones left. A width or height that comes
// out negative is refused: the control keeps its previous value.
CheckLayout layOutCheckWindow(float outerWidth, float outerHeight, CheckLayout current);

} // namespace checks
