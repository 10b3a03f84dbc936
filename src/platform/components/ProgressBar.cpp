#include "ProgressBar.h"

namespace platform {

ProgressBar::ProgressBar(QWidget *parent)
    : QProgressBar(parent)
{
    // The component draws its bar only, never a percentage.
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
}

} // namespace platform
