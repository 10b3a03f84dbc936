#pragma once

#include <QAccessibleWidget>

namespace platform {

class MultiLineTextBox;

// The multi-line text box as the bus reads it: its text as text() gives it.
// The box keeps a long line in paragraphs of a few thousand characters; the
// document counts a position between two of them where the text has none,
// and one for a "\r\n" where the text has two. Offsets here are offsets in
// text(); they are turned into document positions and back paragraph by
// paragraph.
class AccessibleTextBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextBox(MultiLineTextBox *box);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Where a document position lies in text(), and the position of an
    // offset in text() (one inside a "\r\n" is the line's end).
    static int textOffset(const MultiLineTextBox &box, int position);
    static int documentPosition(const MultiLineTextBox &box, int offset);

private:
    MultiLineTextBox *box() const;
};

} // namespace platform
