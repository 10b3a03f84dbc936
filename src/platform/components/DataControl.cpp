#include "DataControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace platform {
namespace {

QToolButton *recordButton(const QString &text, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return button;
}

} // namespace

DataControl::DataControl(QWidget *parent)
    : QWidget(parent)
    , m_caption(new QLabel(this))
{
    m_caption->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_caption->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    // The buttons move through no records: the control is bound to no data.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(recordButton(QStringLiteral("|<"), this));
    layout->addWidget(recordButton(QStringLiteral("<"), this));
    layout->addWidget(m_caption, 1);
    layout->addWidget(recordButton(QStringLiteral(">"), this));
    layout->addWidget(recordButton(QStringLiteral(">|"), this));
}

DataControl::~DataControl() = default;

QString DataControl::caption() const
{
    return m_caption->text();
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
}

} // namespace platform
