#include "MultiLineTextBox.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// The paragraph format property that holds what separated a paragraph from
// the one before it: absent for the text's usual line break, empty for the
// rest of a long line.
constexpr int kSeparatorBefore = QTextFormat::UserProperty + 1;

// Where a run of text without line breaks is cut: after the last white space
// in the final part of a piece, so that words stay whole where they can, and
// never between the halves of a surrogate pair.
constexpr qsizetype kWordSearch = 256;

struct Piece {
    qsizetype start = 0;  // in the text being inserted
    qsizetype length = 0;
    // What comes between the previous piece and this one: a view into the
    // text being inserted, as a page has hundreds of thousands of lines.
    QStringView separatorBefore;
    bool lineBreakBefore = false;
};

// The separators that a text document turns into a new paragraph.
qsizetype separatorLength(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
    if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
        return 1;
    return 0;
}

// Where the next separator starts at or after from; the text's size if none.
// A page is millions of characters: most leave at the first test, as every
// separator is at most U+000D or at least U+2029.
qsizetype nextSeparator(QStringView text, qsizetype from)
{
    const char16_t *characters = text.utf16();
    for (qsizetype i = from; i < text.size(); ++i) {
        const char16_t c = characters[i];
        if (c > u'\r' && c < 0x2029)
            continue;
        if (separatorLength(text, i) > 0)
            return i;
    }
    return text.size();
}

qsizetype cutPoint(QStringView run, qsizetype from)
{
    const qsizetype limit = from + MultiLineTextBox::kPieceLength;
    if (limit >= run.size())
        return run.size();
    for (qsizetype i = limit; i > limit - kWordSearch; --i) {
        if (run[i - 1].isSpace())
            return i;
    }
    return run[limit].isLowSurrogate() ? limit - 1 : limit;
}

std::vector<Piece> cutIntoPieces(QStringView text)
{
    std::vector<Piece> pieces;
    QStringView separator;
    bool lineBreak = false;
    qsizetype lineStart = 0;
    auto addLine = [&](qsizetype end) {
        qsizetype from = lineStart;
        do {
            const qsizetype cut = cutPoint(text.first(end), from);
            pieces.push_back({from, cut - from, separator, lineBreak});
            separator = {};
            lineBreak = false;
            from = cut;
        } while (from < end);
    };
    for (qsizetype i = nextSeparator(text, 0); i < text.size(); i = nextSeparator(text, i)) {
        const qsizetype length = separatorLength(text, i);
        addLine(i);
        separator = text.sliced(i, length);
        lineBreak = true;
        i += length;
        lineStart = i;
    }
    addLine(text.size());
    return pieces;
}

// Whether every separator is a line feed and no line is longer than a piece:
// the text's lines are then its pieces as they are (most pages), and it can
// go to the document whole, with no list of pieces made for it.
bool linesArePieces(QStringView text)
{
    qsizetype lineStart = 0;
    for (qsizetype i = nextSeparator(text, 0); i < text.size(); i = nextSeparator(text, i + 1)) {
        if (text[i] != u'\n' || i - lineStart > MultiLineTextBox::kPieceLength)
            return false;
        lineStart = i + 1;
    }
    return text.size() - lineStart <= MultiLineTextBox::kPieceLength;
}

bool takesTheUsualBreak(const Piece &piece, const QString &lineBreak)
{
    return piece.lineBreakBefore && piece.separatorBefore == lineBreak;
}

QTextBlockFormat formatFor(const Piece &piece, const QString &lineBreak)
{
    QTextBlockFormat format;
    if (!takesTheUsualBreak(piece, lineBreak))
        format.setProperty(kSeparatorBefore, piece.separatorBefore.toString());
    return format;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(const QString &text, QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Tab and Shift+Tab move the focus on, as in every text box of the
    // designs' platform; a tab character comes in by pasting.
    setTabChangesFocus(true);
    setText(text);
}

QString MultiLineTextBox::separatorBefore(const QTextBlock &block) const
{
    const QVariant separator = block.blockFormat().property(kSeparatorBefore);
    return separator.isValid() ? separator.toString() : m_lineBreak;
}

QString MultiLineTextBox::text() const
{
    return textBetween(0, document()->characterCount() - 1);
}

QString MultiLineTextBox::textBetween(int start, int end) const
{
    QString text;
    QTextBlock block = document()->findBlock(start);
    while (block.isValid() && block.position() <= end) {
        const int from = std::max(start, block.position()) - block.position();
        const int to = std::min(end, block.position() + block.length() - 1) - block.position();
        if (block.position() > start)
            text += separatorBefore(block);
        text += QStringView(block.text()).sliced(from, to - from);
        block = block.next();
    }
    return text;
}

void MultiLineTextBox::setText(const QString &text)
{
    // The document's own reading of plain text is the fast way in: one
    // paragraph a piece, then the formats of the few that need one. Text
    // whose pieces are its lines goes in as it is, without a copy, which
    // for a large page would cost as much memory again.
    if (linesArePieces(text)) {
        m_lineBreak = QStringLiteral("\n");
        setPlainText(text);
        return; // every paragraph takes the usual break
    }
    const std::vector<Piece> pieces = cutIntoPieces(text);
    const auto firstBreak = std::find_if(pieces.begin(), pieces.end(),
                                         [](const Piece &piece) { return piece.lineBreakBefore; });
    m_lineBreak = firstBreak == pieces.end() ? QStringLiteral("\n") : firstBreak->separatorBefore.toString();
    QString paragraphs;
    paragraphs.reserve(text.size() + qsizetype(pieces.size()));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            paragraphs += u'\n';
        paragraphs += QStringView(text).sliced(pieces[i].start, pieces[i].length);
    }
    setPlainText(paragraphs);

    QTextDocument *doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextBlock block = doc->begin();
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        block = block.next();
        if (!takesTheUsualBreak(pieces[i], m_lineBreak))
            QTextCursor(block).setBlockFormat(formatFor(pieces[i], m_lineBreak));
    }
    doc->setUndoRedoEnabled(undo);
}

void MultiLineTextBox::insertText(QTextCursor &cursor, const QString &inserted)
{
    // The paragraphs that the selection touches are cut again together with
    // the new text, so that no paragraph grows past a piece by repeated pastes.
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const QString before = textBetween(first.position(), cursor.selectionStart());
    const QString after = textBetween(cursor.selectionEnd(), last.position() + last.length() - 1);
    const QString text = before + inserted + after;
    const qsizetype caret = before.size() + inserted.size();

    std::vector<Piece> pieces = cutIntoPieces(text);
    const QString firstSeparator = separatorBefore(first);
    pieces.front().separatorBefore = firstSeparator;
    pieces.front().lineBreakBefore = true;

    cursor.beginEditBlock();
    cursor.setPosition(first.position());
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.setBlockFormat(formatFor(pieces.front(), m_lineBreak));
    int caretPosition = first.position();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        if (i > 0)
            cursor.insertBlock(formatFor(piece, m_lineBreak));
        if (caret >= piece.start && caret <= piece.start + piece.length)
            caretPosition = cursor.position() + int(caret - piece.start);
        cursor.insertText(QStringView(text).sliced(piece.start, piece.length).toString());
    }
    cursor.endEditBlock();
    cursor.setPosition(caretPosition);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    // A new line typed by the user is a line feed, never the rest of a long line.
    const bool newLine = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !(event->modifiers() & ~(Qt::KeypadModifier)) && !isReadOnly();
    if (!newLine) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    insertText(cursor, m_lineBreak);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    insertText(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *MultiLineTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *selection = new QMimeData;
    selection->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return selection;
}

} // namespace platform
