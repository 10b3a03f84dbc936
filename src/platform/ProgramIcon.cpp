#include "ProgramIcon.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace platform {

QImage programIconImage(int size)
{
    // A workstation screen with a green tick: "this machine is ready",
    // drawn on a 32 x 32 grid and scaled as a drawing, so that every size is sharp.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    painter.setPen(QPen(QColor(0x1f, 0x3a, 0x5f), 1.5));
    painter.setBrush(QColor(0x2f, 0x6f, 0xb3));
    painter.drawRoundedRect(QRectF(2.5, 3.5, 27, 19), 2.5, 2.5);
    painter.setBrush(QColor(0xe8, 0xf1, 0xfa));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(5, 6, 22, 14));

    painter.setBrush(QColor(0x1f, 0x3a, 0x5f));
    painter.drawRect(QRectF(13, 22.5, 6, 4));
    painter.drawRoundedRect(QRectF(8, 26.5, 16, 3), 1, 1);

    QPainterPath tick;
    tick.moveTo(9.5, 13);
    tick.lineTo(14, 17.5);
    tick.lineTo(23, 8.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x2e, 0x9d, 0x3a), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.end();
    return image;
}

QIcon programIcon()
{
    static const QIcon icon(QPixmap::fromImage(programIconImage()));
    return icon;
}

QIcon blankIcon()
{
    static const QIcon icon = [] {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        return QIcon(blank);
    }();
    return icon;
}

} // namespace platform
