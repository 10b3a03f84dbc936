#include "CheckLayout.h"

namespace checks {
namespace {

// The window system refuses a negative size; the old value stays.
void setSize(float &size, float value)
{
    if (value >= 0)
        size = value;
}

} // namespace

CheckLayout layOutCheckWindow(float outerWidth, float outerHeight, CheckLayout layout)
{
    LayoutRect &text1 = layout.text1;
    LayoutRect &command1 = layout.command1;
    LayoutRect &result = layout.result;

    text1.left = 240;
    text1.top = 240;
    setSize(text1.width, outerWidth - text1.left - 500);
    command1.top = text1.top + text1.height + 75;
    command1.left = text1.left + text1.width - command1.width;
    result.left = text1.left;
    setSize(result.height, outerHeight - command1.top - 1500);
    result.top = command1.top + command1.height + 150;
    setSize(result.width, text1.width);
    return layout;
}

} // namespace checks
