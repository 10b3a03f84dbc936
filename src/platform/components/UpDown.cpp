#include "UpDown.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {
namespace {

QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}

} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
{
    QToolButton *up = arrowButton(Qt::UpArrow, this);
    QToolButton *down = arrowButton(Qt::DownArrow, this);
    up->setObjectName(QStringLiteral("up"));
    down->setObjectName(QStringLiteral("down"));
    connect(up, &QToolButton::clicked, this, [this] { step(1); });
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up);
    layout->addWidget(down);
}

UpDown::~UpDown() = default;

int UpDown::value() const
{
    return m_value;
}

void UpDown::step(int by)
{
    const int value = qBound(kMinimum, m_value + by, kMaximum);
    if (value == m_value)
        return;
    m_value = value;
    Q_EMIT valueChanged(value);
}

} // namespace platform
