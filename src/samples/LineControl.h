#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace samples {

// A Line: a one-pixel line between two points, drawn in a widget that spans
// them and lets the mouse through to what lies beneath.
class LineControl : public QWidget {
    Q_OBJECT

public:
    LineControl(QPoint from, QPoint to, const QColor &colour, QWidget *parent);

    QLine line() const { return m_line.translated(pos()); } // in the container's coordinates
    QColor colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLine m_line; // in its own coordinates, so that it moves with the widget
    QColor m_colour;
};

} // namespace samples
