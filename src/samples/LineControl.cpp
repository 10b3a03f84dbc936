#include "LineControl.h"

#include <QPainter>

namespace samples {

LineControl::LineControl(QPoint from, QPoint to, const QColor &colour, QWidget *parent)
    : QWidget(parent)
    , m_colour(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QRect span = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
    setGeometry(span);
    m_line = QLine(from, to).translated(-span.topLeft());
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_colour);
    painter.drawLine(m_line);
}

} // namespace samples
