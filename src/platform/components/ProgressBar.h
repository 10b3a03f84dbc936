#pragma once

#include <QProgressBar>

namespace platform {

// The progress bar (MSComctlLib.ProgressBar), empty at opening.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComctlLib.ProgressBar";

    explicit ProgressBar(QWidget *parent = nullptr);
};

} // namespace platform
