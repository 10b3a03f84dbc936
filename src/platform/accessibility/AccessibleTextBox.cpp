#include "AccessibleTextBox.h"

#include "platform/MultiLineTextBox.h"

#include <QTextBlock>
#include <QTextDocument>

namespace platform {
namespace {

// What separates the block from the next one in the text: a line break, or
// nothing between two pieces of one line.
qsizetype separatorLength(const MultiLineTextBox &box, const QTextBlock &block)
{
    const QTextBlock next = block.next();
    if (!next.isValid())
        return 0;
    return box.textBetween(next.position() - 1, next.position()).size();
}

} // namespace

AccessibleTextBox::AccessibleTextBox(MultiLineTextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

MultiLineTextBox *AccessibleTextBox::box() const
{
    return static_cast<MultiLineTextBox *>(widget());
}

int AccessibleTextBox::textOffset(const MultiLineTextBox &box, int position)
{
    int offset = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (position <= block.position() + length)
            return offset + std::max(0, position - block.position());
        offset += length + int(separatorLength(box, block));
    }
    return offset;
}

int AccessibleTextBox::documentPosition(const MultiLineTextBox &box, int offset)
{
    int start = 0; // where the block starts in the text
    QTextBlock block = box.document()->begin();
    for (; block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (offset <= start + length)
            return block.position() + std::max(0, offset - start);
        const int separator = int(separatorLength(box, block));
        if (offset < start + length + separator)
            return block.position() + length;
        start += length + separator;
    }
    return box.document()->characterCount() - 1;
}

QAccessible::State AccessibleTextBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = true;
    state.selectableText = true;
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(kind);
}

void *AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = box()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = textOffset(*box(), cursor.selectionStart());
    *endOffset = textOffset(*box(), cursor.selectionEnd());
}

int AccessibleTextBox::selectionCount() const
{
    return box()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.clearSelection();
    box()->setTextCursor(cursor);
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(documentPosition(*box(), startOffset));
    cursor.setPosition(documentPosition(*box(), endOffset), QTextCursor::KeepAnchor);
    box()->setTextCursor(cursor);
}

int AccessibleTextBox::cursorPosition() const
{
    return textOffset(*box(), box()->textCursor().position());
}

void AccessibleTextBox::setCursorPosition(int position)
{
    QTextCursor cursor = box()->textCursor();
    cursor.setPosition(documentPosition(*box(), position));
    box()->setTextCursor(cursor);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    const QString all = box()->text();
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    return all.sliced(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const
{
    return textOffset(*box(), box()->document()->characterCount() - 1);
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    QTextCursor cursor(box()->document());
    cursor.setPosition(documentPosition(*box(), offset));
    QRect place = box()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    place.setWidth(character.isEmpty() ? 1 : box()->fontMetrics().horizontalAdvance(character));
    return QRect(box()->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int AccessibleTextBox::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->viewport()->mapFromGlobal(point);
    if (!box()->viewport()->rect().contains(local))
        return -1;
    return textOffset(*box(), box()->cursorForPosition(local).position());
}

void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex)
{
    // As a search that found it: the substring is selected and in view.
    setSelection(0, endIndex, startIndex);
    box()->ensureCursorVisible();
}

QString AccessibleTextBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole text: no attributes to tell.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace platform
