#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace samples {

// The model keeps the designs' text as UTF-8; widgets take it as QString.
inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace samples
