#include "RepeatedPageDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {
namespace {

QString dialogTitle(PageDialogKind kind, const QUrl &securityOrigin)
{
    const QString origin = securityOrigin.toString();
    switch (kind) {
    case PageDialogKind::Alert:
        return QStringLiteral("JavaScript Alert - %1").arg(origin);
    case PageDialogKind::Confirm:
        return QStringLiteral("JavaScript Confirm - %1").arg(origin);
    case PageDialogKind::Prompt:
        return QStringLiteral("JavaScript Prompt - %1").arg(origin);
    }
    return origin;
}

} // namespace

RepeatedDialogAnswer askRepeatedDialog(QWidget *parent, PageDialogKind kind, const QUrl &securityOrigin,
                                       const QString &message, const QString &defaultValue)
{
    // On the heap: the view, and the dialog with it, may go while it is open.
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("pageDialog"));
    dialog->setWindowTitle(dialogTitle(kind, securityOrigin));
    auto *layout = new QVBoxLayout(dialog);

    auto *text = new QLabel(message, dialog);
    text->setTextFormat(Qt::PlainText); // the page's words, never markup
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);

    QLineEdit *answer = nullptr;
    if (kind == PageDialogKind::Prompt) {
        answer = new QLineEdit(defaultValue, dialog);
        answer->setAccessibleName(message);
        layout->addWidget(answer);
    }

    auto *stop = new QCheckBox(QStringLiteral("Prevent this page from creating additional dialogs"), dialog);
    stop->setObjectName(QStringLiteral("preventFurtherDialogs"));
    layout->addWidget(stop);

    auto *buttons = new QDialogButtonBox(kind == PageDialogKind::Alert
                                             ? QDialogButtonBox::Ok
                                             : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);

    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    RepeatedDialogAnswer result{accepted, answer ? answer->text() : QString(), stop->isChecked()};
    delete dialog;
    return result;
}

} // namespace platform
