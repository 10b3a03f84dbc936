#include "FrameControl.h"

#include <QMoveEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace samples {
namespace {

// Where the caption starts, and the gap the top line leaves on either side of it.
constexpr int kCaptionInset = 8;
constexpr int kCaptionGap = 2;

} // namespace

FrameControl::FrameControl(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    // A frame is opaque: what lies beneath it (a tab strip's page area) does
    // not show through.
    setAutoFillBackground(true);
}

int FrameControl::captionTop() const
{
    return m_caption.isEmpty() ? 0 : std::max(0, -y());
}

int FrameControl::borderTop() const
{
    return m_caption.isEmpty() ? 0 : captionTop() + fontMetrics().height() / 2;
}

QRect FrameControl::captionRect() const
{
    if (m_caption.isEmpty())
        return {};
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, 0, 0), Qt::TextShowMnemonic, m_caption);
    return QRect(kCaptionInset, captionTop(), text.width(), fontMetrics().height());
}

QRect FrameControl::borderRect() const
{
    return QRect(0, borderTop(), width(), height() - borderTop());
}

void FrameControl::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_caption.isEmpty())
        update();
}

void FrameControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect border = borderRect();
    const QRect caption = captionRect();
    // An etched border: a shadow line with a light line one pixel right and below.
    const auto drawRectangle = [&](const QRect &r, const QColor &colour) {
        painter.setPen(colour);
        if (caption.isNull()) {
            painter.drawLine(r.topLeft(), r.topRight());
        } else {
            painter.drawLine(r.left(), r.top(), caption.left() - kCaptionGap, r.top());
            painter.drawLine(caption.right() + 1 + kCaptionGap, r.top(), r.right(), r.top());
        }
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    };
    drawRectangle(border.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
    drawRectangle(border.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
    if (!caption.isNull()) {
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), m_caption, QPalette::WindowText);
    }
}

} // namespace samples
