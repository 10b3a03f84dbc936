#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QSize>

namespace platform {

// The image list (MSComctlLib.ImageList), invisible at run time: it holds
// images for other controls. The designs fix each image's size and mask
// colour; the picture itself is the program's own.
class ImageList : public QObject {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSComctlLib.ImageList";

    explicit ImageList(QObject *parent = nullptr);

    void addImage(QSize size, const QColor &maskColour);
    int imageCount() const;
    QPixmap image(int index) const;
    QColor maskColour(int index) const;

private:
    struct Image {
        QPixmap pixmap;
        QColor maskColour;
    };
    QList<Image> m_images;
};

} // namespace platform
