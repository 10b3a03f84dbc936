#include "FrameSize.h"

namespace shell {

QSize firstFrameSize(QSize designed, QSize available)
{
    // A screen that reports no area leaves the design as it is.
    if (available.isEmpty())
        return designed;
    return designed.boundedTo(available);
}

} // namespace shell
