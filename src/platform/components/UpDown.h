#pragma once

#include <QWidget>

namespace platform {

// The up-down buttons (MSComCtl2.UpDown): two arrow buttons, one above the
// other, that step a value of their own.
class UpDown : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComCtl2.UpDown";

    explicit UpDown(QWidget *parent = nullptr);
    ~UpDown() override;

    int value() const;

Q_SIGNALS:
    void valueChanged(int value);
};

} // namespace platform
