#include "ImageList.h"

#include "platform/ProgramIcon.h"

#include <QImage>
#include <QPainter>

namespace platform {
namespace {

// The program's icon, centred and scaled to fit, on a transparent ground.
QPixmap pictureOfSize(QSize size)
{
    QPixmap pixmap(size.expandedTo(QSize(1, 1)));
    pixmap.fill(Qt::transparent);
    const QImage icon = programIconImage().scaled(pixmap.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&pixmap);
    painter.drawImage((pixmap.width() - icon.width()) / 2, (pixmap.height() - icon.height()) / 2, icon);
    return pixmap;
}

} // namespace

ImageList::ImageList(QObject *parent)
    : QObject(parent)
{
}

void ImageList::addImage(QSize size, const QColor &maskColour)
{
    m_images.append({pictureOfSize(size), maskColour});
}

int ImageList::imageCount() const
{
    return int(m_images.size());
}

QPixmap ImageList::image(int index) const
{
    return m_images.value(index).pixmap;
}

QColor ImageList::maskColour(int index) const
{
    return m_images.value(index).maskColour;
}

} // namespace platform
