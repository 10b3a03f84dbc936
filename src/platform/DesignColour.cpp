#include "DesignColour.h"

#include <QColor>

namespace platform {

std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t index)
{
    switch (index) {
    case 1: return QPalette::Window;          // desktop
    case 2: return QPalette::Highlight;       // active caption
    case 3: return QPalette::Mid;             // inactive caption
    case 4: return QPalette::Window;          // menu
    case 5: return QPalette::Base;            // window background
    case 6: return QPalette::Shadow;          // window frame
    case 7: return QPalette::WindowText;      // menu text
    case 8: return QPalette::Text;            // window text
    case 9: return QPalette::HighlightedText; // caption text
    case 10: return QPalette::Mid;            // active border
    case 11: return QPalette::Mid;            // inactive border
    case 12: return QPalette::Dark;           // application workspace
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;         // button face
    case 16: return QPalette::Dark;           // button shadow
    case 17: return QPalette::PlaceholderText; // grey text
    case 18: return QPalette::ButtonText;
    case 19: return QPalette::WindowText;     // inactive caption text
    case 20: return QPalette::Light;          // button highlight
    case 21: return QPalette::Shadow;         // 3-D dark shadow
    case 22: return QPalette::Midlight;       // 3-D light
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return std::nullopt;
    }
}

QColor resolveDesignColour(std::uint32_t designColour, const QPalette &palette)
{
    if (designColour & kSystemColourFlag) {
        if (const auto role = systemColourRole(designColour & 0xFFu))
            return palette.color(QPalette::Active, *role);
        return palette.color(QPalette::Active, QPalette::Window);
    }
    return QColor(int(designColour & 0xFFu), int((designColour >> 8) & 0xFFu),
                  int((designColour >> 16) & 0xFFu));
}

} // namespace platform
