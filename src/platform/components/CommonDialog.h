#pragma once

#include <QObject>

class QWidget;

namespace platform {

// The common dialogs (MSComDlg.CommonDialog), invisible at run time: it
// shows the file, colour, font and print dialogs when asked. Each call is
// modal and says whether the user accepted the dialog.
class CommonDialog : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComDlg.CommonDialog";

    explicit CommonDialog(QObject *parent = nullptr);

    bool showOpen(QWidget *owner);
    bool showSave(QWidget *owner);
    bool showColor(QWidget *owner);
    bool showFont(QWidget *owner);
    bool showPrinter(QWidget *owner);
};

} // namespace platform
