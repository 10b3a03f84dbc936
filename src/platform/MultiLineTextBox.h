#pragma once

#include <QPlainTextEdit>

class QMimeData;
class QTextBlock;
class QTextCursor;

namespace platform {

// The multi-line text box. A plain text edit lays out a paragraph whole, and
// the time to wrap one that has no break opportunity grows with the square of
// its length: a one-line document of a few megabytes would freeze the
// program. This box keeps every line in pieces of at most kPieceLength
// characters, one paragraph each, and remembers in each paragraph's format
// what separated it from the one before (a line break as the text had it, or
// nothing for the rest of a long line). text() and copying give the text
// exactly as it was set, typed or pasted; the pieces only show as a line
// that wraps a little early every few thousand characters. Tab moves the
// focus on instead of typing a tab.
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr qsizetype kPieceLength = 4096;

    explicit MultiLineTextBox(const QString &text, QWidget *parent = nullptr);

    // The whole text, its line breaks as they were given (\r\n stays \r\n).
    QString text() const;
    // Replaces the text; the cursor goes to the start, the undo history is cleared.
    void setText(const QString &text);

    // The text between two positions of the document, as text() has it.
    QString textBetween(int start, int end) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // What separated this paragraph from the one before it in the text.
    QString separatorBefore(const QTextBlock &block) const;
    // Puts text in place of the cursor's selection, re-cutting the paragraphs
    // it touches, and leaves the cursor after the inserted text.
    void insertText(QTextCursor &cursor, const QString &text);

    // The line break of the text that was set, which a paragraph without a
    // format of its own stands for and which Enter types.
    QString m_lineBreak = QStringLiteral("\n");
};

} // namespace platform
