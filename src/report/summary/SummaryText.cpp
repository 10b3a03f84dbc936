#include "SummaryText.h"

#include <QByteArrayView>

namespace report {
namespace {

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
qsizetype sequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

QString fileNameText(const QByteArray &fileName)
{
    QString text;
    for (qsizetype i = 0; i < fileName.size();) {
        const auto byte = static_cast<unsigned char>(fileName.at(i));
        if (byte >= 0x20 && byte < 0x7F) {
            text += QLatin1Char(char(byte));
            ++i;
            continue;
        }
        const qsizetype length = sequenceLength(byte);
        const QByteArrayView sequence = QByteArrayView(fileName).sliced(i, std::min(length, fileName.size() - i));
        if (length > 0 && sequence.size() == length && sequence.isValidUtf8()) {
            const QString character = QString::fromUtf8(sequence);
            // The C1 controls are UTF-8 too, and as raw as the C0 ones on a terminal.
            if (character.size() == 1 && character.at(0).unicode() >= 0x80 && character.at(0).unicode() <= 0x9F) {
                text += QStringLiteral("\\u%1").arg(character.at(0).unicode(), 4, 16, QLatin1Char('0'));
            } else {
                text += character;
            }
            i += length;
            continue;
        }
        text += QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return text;
}

QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QString shortTime(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace report
