#include "LineControl.h"

#include <QPainter>

namespace samples {

LineControl::LineControl(QPoint from, QPoint to, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_line(from, to)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(QRect(from, to).normalized().adjusted(0, 0, 1, 1));
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.drawLine(m_line.translated(-pos()));
}

} // namespace samples
