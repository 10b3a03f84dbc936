// The multi-line text box keeps long lines in pieces and gives the text back
// exactly as it was set, typed or pasted.

#include "platform/MultiLineTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

using platform::MultiLineTextBox;

namespace {

// QTextBlock::length counts the block's trailing separator, hence the -1; an empty document has
// one block of length 1 and gives 0.
int longestParagraph(const MultiLineTextBox &box)
{
    int longest = 0;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        longest = std::max(longest, block.length() - 1);
    return longest;
}

// Repeats a to z with no spaces or line ends, so the text offers no natural break point; a length
// of 28 gives the alphabet followed by "ab".
QString wordWithoutBreaks(qsizetype length)
{
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(char16_t(u'a' + i % 26));
    return text;
}

} // namespace

class TestMultiLineTextBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theTextComesBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        // Three full pieces plus 17 forces cuts into four pieces, the last of them partial.
        const QString word = wordWithoutBreaks(3 * MultiLineTextBox::kPieceLength + 17);
        QTest::newRow("empty") << QString();
        QTest::newRow("short lines") << u"pirma\nantra\n\ntrečia\n"_s;
        QTest::newRow("Windows and old Mac line ends") << u"a\r\nb\rc\r\n\r\nd"_s;
        // Characters that the text document itself uses as paragraph, line and frame markers must
        // also come back unchanged.
        QTest::newRow("paragraph and frame marks") << u"a\u2029b\ufdd0c\ufdd1d\u2028e"_s;
        QTest::newRow("no-break spaces") << u"a\u00a0b"_s;
        QTest::newRow("one long word") << word;
        QTest::newRow("long word between lines") << u"x\r\n"_s + word + u"\ny"_s;
        QTest::newRow("long line of words") << QString(u"žodis "_s).repeated(3000);
        // Lines of line feeds alone go in whole up to a piece's length.
        QTest::newRow("lines of a piece and one more")
            << wordWithoutBreaks(MultiLineTextBox::kPieceLength) + u"\n"_s
                   + wordWithoutBreaks(MultiLineTextBox::kPieceLength + 1) + u"\n"_s;
        // The overlong line is last and has no trailing line feed.
        QTest::newRow("last line one too long") << u"a\n"_s + wordWithoutBreaks(MultiLineTextBox::kPieceLength + 1);
        // A surrogate pair at every place a cut could fall.
        QTest::newRow("pairs across the cut") << QString(u"😀"_s).repeated(MultiLineTextBox::kPieceLength);
        // With kPieceLength-1 letters first, the first pair's high surrogate falls on the last
        // place of a piece.
        QTest::newRow("pair at the cut") << wordWithoutBreaks(MultiLineTextBox::kPieceLength - 1) + u"😀😀"_s;
    }

    void theTextComesBackExactly()
    {
        QFETCH(QString, text);
        MultiLineTextBox box(text);
        QCOMPARE(box.text(), text);
        // Besides the exact text, no paragraph of the document may exceed a piece.
        QVERIFY(longestParagraph(box) <= MultiLineTextBox::kPieceLength);
        box.selectAll();
        box.copy();
        // Copying everything must give the same text, so the piece breaks never reach the
        // clipboard.
        QCOMPARE(QApplication::clipboard()->text(), text);
    }

    void aPasteIsCutIntoPiecesAndIsUndoneWhole()
    {
        MultiLineTextBox box(u"pradžia pabaiga"_s);
        QTextCursor cursor = box.textCursor();
        // Position 8 is just after "pradžia " (seven letters and a space, ž being one UTF-16
        // unit).
        cursor.setPosition(8);
        box.setTextCursor(cursor);
        // 1048576 letters, pasted twice, so each paste spans many pieces.
        const QString pasted = wordWithoutBreaks(1024 * 1024);
        QApplication::clipboard()->setText(pasted);
        for (int i = 0; i < 2; ++i)
            box.paste();
        QCOMPARE(box.text(), u"pradžia "_s + pasted + pasted + u"pabaiga"_s);
        QVERIFY(longestParagraph(box) <= MultiLineTextBox::kPieceLength);
        // The caret stands after what was pasted.
        QCOMPARE(box.textBetween(box.textCursor().position(), box.document()->characterCount() - 1),
                 u"pabaiga"_s);
        // Two undos restore the original text, so each paste is undone in one step although it was
        // cut into pieces.
        box.undo();
        box.undo();
        QCOMPARE(box.text(), u"pradžia pabaiga"_s);
    }

    void aSelectionAcrossPiecesCopiesWithoutBreaks()
    {
        const QString word = wordWithoutBreaks(2 * MultiLineTextBox::kPieceLength);
        MultiLineTextBox box(word + u"\r\npabaiga"_s);
        QTextCursor cursor = box.textCursor();
        // Position 10 is inside the first piece, so the selection crosses a piece boundary and the
        // line break.
        cursor.setPosition(10);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        box.copy();
        QCOMPARE(QApplication::clipboard()->text(), word.mid(10) + u"\r\npabaiga"_s);
    }

    void enterInALongLineBreaksIt()
    {
        const QString word = wordWithoutBreaks(2 * MultiLineTextBox::kPieceLength);
        MultiLineTextBox box(word);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(MultiLineTextBox::kPieceLength + 5);
        box.setTextCursor(cursor);
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClicks(&box, u"ir"_s);
        const qsizetype at = MultiLineTextBox::kPieceLength + 4; // one position was the piece's boundary
        QCOMPARE(box.text(), word.left(at) + u"\nir"_s + word.mid(at));
        // Three backspaces remove "r", "i" and the typed line break, and the word must come back
        // whole, with no trace of the boundary.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.text(), word);
    }
};

QTEST_MAIN(TestMultiLineTextBox)
#include "tst_multilinetextbox.moc"
