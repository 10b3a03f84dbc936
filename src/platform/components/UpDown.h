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

    // The component's defaults: 0 to 10, one at a step, no wrapping.
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 10;

Q_SIGNALS:
    void valueChanged(int value);

private:
    void step(int by);

    int m_value = kMinimum;
};

} // namespace platform
