#pragma once

#include <QLatin1StringView>

namespace platform {

// The maker's web server. The site address and the cleaner address must stay
// on the same host: administrators whitelist it once for both.
inline constexpr QLatin1StringView kMakerSiteAddress{"https://www.korvel.lt"};
inline constexpr QLatin1StringView kCleanerAddress{"https://www.korvel.lt/updates/setup/install/clear.exe"};

} // namespace platform
