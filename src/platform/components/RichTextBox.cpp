#include "RichTextBox.h"

namespace platform {

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
}

} // namespace platform
