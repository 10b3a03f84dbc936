#pragma once

#include <QTextEdit>

namespace platform {

// The rich text box (RichTextLib.RichTextBox): an empty editor of formatted text.
class RichTextBox : public QTextEdit {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "RichTextLib.RichTextBox";

    explicit RichTextBox(QWidget *parent = nullptr);
};

} // namespace platform
