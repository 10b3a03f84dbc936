#include "WrappingButtons.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace samples {
namespace {

struct ButtonElements {
    QStyle::SubElement indicator;
    QStyle::SubElement contents;
    QStyle::SubElement focus;
    QStyle::PrimitiveElement box;
};

constexpr ButtonElements kCheckBox{QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents,
                                   QStyle::SE_CheckBoxFocusRect, QStyle::PE_IndicatorCheckBox};
constexpr ButtonElements kOptionButton{QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents,
                                       QStyle::SE_RadioButtonFocusRect, QStyle::PE_IndicatorRadioButton};

// Paints the button with its caption wrapped; false when the caption fits
// on one line or a second line does not fit, and the style's own painting
// serves.
bool paintWrapped(QAbstractButton &button, const QStyleOptionButton &option, const ButtonElements &elements)
{
    const QStyle *style = button.style();
    const QRect contents = style->subElementRect(elements.contents, &option, &button);
    const QFontMetrics metrics = button.fontMetrics();
    if (contents.height() < 2 * metrics.height() || metrics.horizontalAdvance(option.text) <= contents.width())
        return false;

    QStylePainter painter(&button);
    QStyleOptionButton box = option;
    box.rect = style->subElementRect(elements.indicator, &option, &button);
    painter.drawPrimitive(elements.box, box);
    const Qt::Alignment alignment =
        QStyle::visualAlignment(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter);
    painter.drawItemText(contents, int(alignment) | Qt::TextWordWrap, option.palette, button.isEnabled(),
                         option.text, button.foregroundRole());
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style->subElementRect(elements.focus, &option, &button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    return true;
}

} // namespace

void WrappingCheckBox::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!paintWrapped(*this, option, kCheckBox))
        QCheckBox::paintEvent(event);
}

bool WrappingCheckBox::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void WrappingOptionButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (!paintWrapped(*this, option, kOptionButton))
        QRadioButton::paintEvent(event);
}

bool WrappingOptionButton::hitButton(const QPoint &position) const
{
    return rect().contains(position);
}

void WrappingCommandButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle *style = this->style();
    QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFontMetrics metrics = fontMetrics();
    const int oneLine = metrics.size(Qt::TextShowMnemonic, option.text).width();
    if (!option.icon.isNull() || contents.height() < 2 * metrics.height() || oneLine <= contents.width()) {
        QPushButton::paintEvent(event);
        return;
    }

    // The style draws the face and the focus frame, the caption is ours.
    const QString caption = option.text;
    option.text.clear();
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        contents.translate(style->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.drawItemText(contents, flags, option.palette, isEnabled(), caption, QPalette::ButtonText);
}

} // namespace samples
