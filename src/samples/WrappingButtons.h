#pragma once

#include <QCheckBox>
#include <QRadioButton>

namespace samples {

// Check boxes and option buttons as the designs draw them: a caption wider
// than the control wraps onto the next lines when the control is tall enough
// for them, beside a box that stays centred; in a control one line high the
// caption is cut off at the right edge. A click anywhere on the control
// toggles it, also on a caption's second line.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
};

class WrappingOptionButton : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;
};

} // namespace samples
