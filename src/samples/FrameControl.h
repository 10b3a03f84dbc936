#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace samples {

// A Frame: an etched border with its caption at the top left, the border's
// top line running through the caption's middle (a frame without caption has
// its line at its top edge). Its records are placed from the frame's own
// top-left corner, so a record that the design puts near the top stands
// below the line. A caption is never cut by the container's top edge: where
// the frame begins above it (in a tab control's row of tabs), the caption
// and the top line come down to that edge. A record standing across the top
// line breaks it, as the caption does.
//
// The design's font and colours of a frame are its own: its caption's font
// and colour and its back colour. Its records do not take them, so the
// frame keeps them apart from the widget's font and palette, which Qt would
// pass on to every record inside.
class FrameControl : public QWidget {
    Q_OBJECT

public:
    FrameControl(const QString &caption, QWidget *parent);

    QString caption() const { return m_caption; }
    // The caption's font: the one set, else the widget's own.
    QFont captionFont() const { return m_captionFont.value_or(font()); }
    void setCaptionFont(const QFont &font);
    std::optional<QColor> captionColour() const { return m_captionColour; }
    void setCaptionColour(const QColor &colour);
    std::optional<QColor> backColour() const { return m_backColour; }
    void setBackColour(const QColor &colour);
    // The border as drawn, in the frame's coordinates (both lines of the etch).
    QRect borderRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    int captionTop() const;
    // The stretches of the top line at lineY that the line leaves out: the
    // caption's, and those of the records standing across it, whose
    // backgrounds would cover it as an opaque caption does.
    std::vector<std::pair<int, int>> topLineGaps(int lineY) const;
    int borderTop() const;
    QRect captionRect() const;

    QString m_caption;
    std::optional<QFont> m_captionFont;
    std::optional<QColor> m_captionColour;
    std::optional<QColor> m_backColour;
};

} // namespace samples
