#pragma once

#include <QWidget>

class QLabel;

namespace platform {

// The data-source control (MSAdodcLib.Adodc): first, previous, next and last
// record buttons around a caption. It is bound to no data.
class DataControl : public QWidget {
    Q_OBJECT

public:
    static constexpr const char *kClassId = "MSAdodcLib.Adodc";

    explicit DataControl(QWidget *parent = nullptr);
    ~DataControl() override;

    QString caption() const;
    void setCaption(const QString &caption);

private:
    QLabel *m_caption = nullptr;
};

} // namespace platform
