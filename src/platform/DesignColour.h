#pragma once

#include <QPalette>

#include <cstdint>
#include <optional>

class QColor;

namespace platform {

// A design colour is 32 bits: with the top bit set, the low byte names a
// system colour (so it follows the user's palette); otherwise it is 0x00BBGGRR.
constexpr std::uint32_t kSystemColourFlag = 0x80000000u;

// The palette role that stands for a system colour index, if there is one.
std::optional<QPalette::ColorRole> systemColourRole(std::uint32_t index);

// The colour to paint with, resolved against the given palette.
QColor resolveDesignColour(std::uint32_t designColour, const QPalette &palette);

} // namespace platform
