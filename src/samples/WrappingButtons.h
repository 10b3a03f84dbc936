#pragma once

#include <QCheckBox>
#include <QPushButton>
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

// Command buttons, standard and graphical alike: a caption wider than the
// button wraps at word boundaries into centred lines when the button is tall
// enough for more than one; otherwise the style draws it on one line.
class WrappingCommandButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace samples
