#pragma once

#include <QSize>
#include <QWidget>

namespace samples {

// The root widget of a built design: the client area of a window, or the
// inside of a user control. It asks for its designed size.
class FormWidget : public QWidget {
    Q_OBJECT

public:
    explicit FormWidget(QSize designSize, QWidget *parent = nullptr);

    QSize sizeHint() const override { return m_designSize; }

private:
    QSize m_designSize;
};

} // namespace samples
