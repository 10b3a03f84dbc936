/*
 * Draws a Frame as an etched border of two offset lines, with the top line running through the
 * middle of the caption. The line leaves gaps for the caption and for visible, named children that
 * cross it. When the frame starts above its parent's top edge, the caption's top moves down by
 * that much. Because of this, moveEvent repaints a captioned frame on every move. Caption font,
 * caption colour and back colour live in optionals rather than in the widget's font and palette,
 * which keeps them from reaching the children.
 */
#include "FrameControl.h"

#include <QMoveEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <utility>
#include <vector>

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

void FrameControl::setCaptionFont(const QFont &font)
{
    m_captionFont = font;
    update();
}

void FrameControl::setCaptionColour(const QColor &colour)
{
    m_captionColour = colour;
    update();
}

void FrameControl::setBackColour(const QColor &colour)
{
    // With autofill on, Qt would first paint the palette's window colour. paintEvent fills with
    // the back colour instead, which stays out of the palette so children do not inherit it.
    m_backColour = colour;
    // Filled by paintEvent(), not by the palette.
    setAutoFillBackground(false);
    update();
}

int FrameControl::captionTop() const
{
    // For example, a frame at y = -20 draws its caption 20 pixels down, level with its container's
    // edge. At y of 0 or more, the caption stays at the frame's top.
    return m_caption.isEmpty() ? 0 : std::max(0, -y());
}

int FrameControl::borderTop() const
{
    return m_caption.isEmpty() ? 0 : captionTop() + QFontMetrics(captionFont()).height() / 2;
}

QRect FrameControl::captionRect() const
{
    if (m_caption.isEmpty())
        return {};
    const QFontMetrics metrics(captionFont());
    // Mnemonics are shown, so an ampersand marker takes no width, matching how drawItemText paints
    // the caption.
    const QRect text = metrics.boundingRect(QRect(0, 0, 0, 0), Qt::TextShowMnemonic, m_caption);
    return QRect(kCaptionInset, captionTop(), text.width(), metrics.height());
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

std::vector<std::pair<int, int>> FrameControl::topLineGaps(int lineY) const
{
    std::vector<std::pair<int, int>> gaps;
    const QRect caption = captionRect();
    // Each gap is an inclusive pixel range, widened by kCaptionGap on both sides.
    if (!caption.isNull())
        gaps.emplace_back(caption.left() - kCaptionGap, caption.right() + kCaptionGap);
    for (const QWidget *record : findChildren<const QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect area = record->geometry();
        // Only direct children that are shown, have an objectName and span lineY vertically break
        // the line.
        if (!record->isHidden() && !record->objectName().isEmpty() && area.top() <= lineY && area.bottom() >= lineY)
            gaps.emplace_back(area.left() - kCaptionGap, area.right() + kCaptionGap);
    }
    // Sorting by start lets paintEvent walk the line once, left to right.
    std::sort(gaps.begin(), gaps.end());
    return gaps;
}

void FrameControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_backColour)
        painter.fillRect(rect(), *m_backColour);
    const QRect border = borderRect();
    const QRect caption = captionRect();
    const std::vector<std::pair<int, int>> gaps = topLineGaps(border.top());
    // An etched border: a shadow line with a light line one pixel right and below.
    const auto drawRectangle = [&](const QRect &r, const QColor &colour) {
        painter.setPen(colour);
        int from = r.left();
        for (const auto &[gapStart, gapEnd] : gaps) {
            if (gapStart > from)
                painter.drawLine(from, r.top(), std::min(gapStart, r.right()), r.top());
            from = std::max(from, gapEnd + 1);
        }
        if (from <= r.right())
            painter.drawLine(from, r.top(), r.right(), r.top());
        painter.drawLine(r.topRight(), r.bottomRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
    };
    // The dark line is drawn first, one pixel up-left; the light line is drawn one pixel
    // down-right. Together they give the etched look.
    drawRectangle(border.adjusted(0, 0, -1, -1), palette().color(QPalette::Dark));
    drawRectangle(border.adjusted(1, 1, 0, 0), palette().color(QPalette::Light));
    if (!caption.isNull()) {
        QPalette captionPalette = palette();
        if (m_captionColour)
            captionPalette.setColor(QPalette::WindowText, *m_captionColour);
        painter.setFont(captionFont());
        style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, captionPalette,
                              isEnabled(), m_caption, QPalette::WindowText);
    }
}

} // namespace samples
