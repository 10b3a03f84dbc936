#include "CheckWindow.h"

#include "CheckText.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "platform/InternetTransfer.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include <functional>

namespace checks {
namespace {

// Routes events of the window's controls to its routines; it lives inside the
// window, so it goes when the window closes.
class EventRoute : public QObject {
public:
    using Handler = std::function<void(QObject *watched, QEvent *event)>;

    EventRoute(QObject *parent, Handler handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_handler(watched, event);
        return false; // the control still handles the event itself
    }

private:
    Handler m_handler;
};

// The field is left for another control, not merely covered by a menu that
// opens or by another program taking the screen.
bool movesFocusWithinProgram(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason
        && reason != Qt::ActiveWindowFocusReason;
}

LayoutRect layoutRectOf(const samples::Place &place)
{
    return {float(place.left), float(place.top), float(place.width), float(place.height)};
}

} // namespace

CheckWindow::CheckWindow(const platform::ComponentRegistry &registry, const CheckWindowDesign &design)
    : WindowInstance(registry)
    , m_design(makeCheckWindowDescription(design))
    , m_resultAreaName(design.resultArea.name)
    , m_designLayout{layoutRectOf(kText1Place), layoutRectOf(kCommand1Place), layoutRectOf(design.resultArea.place)}
{
}

QLineEdit *CheckWindow::text1() const
{
    return control<QLineEdit>("Text1");
}

QPushButton *CheckWindow::command1() const
{
    return control<QPushButton>("Command1");
}

QWidget *CheckWindow::resultArea() const
{
    return control<QWidget>(m_resultAreaName.c_str());
}

platform::InternetTransfer *CheckWindow::inet1() const
{
    return control<platform::InternetTransfer>("Inet1");
}

void CheckWindow::attach(QMdiSubWindow &window, samples::FormWidget &form)
{
    m_layout = m_designLayout; // a reopened window starts again from its design

    const Controls controls{samples::findControl<QLineEdit>(&form, "Text1"),
                            samples::findControl<QPushButton>(&form, "Command1"),
                            samples::findControl<QWidget>(&form, m_resultAreaName.c_str())};
    if (controls.command1)
        QObject::connect(controls.command1, &QPushButton::clicked, controls.command1, [this] { check(); });

    QLineEdit *input = controls.text1;
    auto *route = new EventRoute(&form, [this, controls, input, &window](QObject *watched, QEvent *event) {
        if (watched == &window && event->type() == QEvent::Resize) {
            layOut(window, controls);
        } else if (watched == input && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                check();
        } else if (watched == input && event->type() == QEvent::FocusOut && movesFocusWithinProgram(event)) {
            const QString trimmed = trimSpaces(input->text());
            if (trimmed != input->text())
                input->setText(trimmed);
        }
    });
    window.installEventFilter(route);
    if (input)
        input->installEventFilter(route);
}

void CheckWindow::layOut(const QMdiSubWindow &window, const Controls &controls)
{
    const double dpi = platform::logicalDpiOf(&window);
    m_layout = layOutCheckWindow(float(platform::pixelsToTwips(window.width(), dpi)),
                                 float(platform::pixelsToTwips(window.height(), dpi)), m_layout);

    const auto place = [dpi](QWidget *control, const LayoutRect &rect) {
        if (control)
            control->setGeometry(platform::twipsToPixelRect(rect.left, rect.top, rect.width, rect.height, dpi));
    };
    place(controls.text1, m_layout.text1);
    place(controls.command1, m_layout.command1);
    place(controls.result, m_layout.result);
}

} // namespace checks
