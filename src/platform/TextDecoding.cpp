#include "TextDecoding.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <cstdint>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// The prescan of the HTML standard looks at no more than this.
constexpr qsizetype kPrescanLength = 1024;

// Labels whose meaning under the Encoding standard differs from what Qt's
// decoders (ICU) make of them, or that Qt does not know by that name.
// Everything else Qt knows is taken by its own name.
const QHash<QByteArray, QByteArray> &labelOverrides()
{
    static const QHash<QByteArray, QByteArray> overrides = [] {
        QHash<QByteArray, QByteArray> map;
        const auto add = [&map](const char *name, std::initializer_list<const char *> labels) {
            for (const char *label : labels)
                map.insert(label, name);
        };
        // Browsers read Latin-1 and ASCII as windows-1252: 0x80-0x9F are letters.
        add("windows-1252", {"ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819", "iso-8859-1",
                             "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1",
                             "latin1", "us-ascii", "windows-1252", "x-cp1252"});
        add("windows-1254", {"cp1254", "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599",
                             "iso_8859-9", "iso_8859-9:1989", "l5", "latin5", "windows-1254", "x-cp1254"});
        add("windows-874", {"dos-874", "iso-8859-11", "iso8859-11", "iso885911", "tis-620", "windows-874"});
        add("windows-1257", {"cp1257", "windows-1257", "x-cp1257"});
        add("gbk", {"chinese", "csgb2312", "csiso58gb231280", "gb2312", "gb_2312", "gb_2312-80", "gbk",
                    "iso-ir-58", "x-gbk"});
        add("utf-8", {"unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"});
        add("utf-16le", {"csunicode", "iso-10646-ucs-2", "ucs-2", "unicode", "unicodefeff", "utf-16", "utf-16le"});
        add("utf-16be", {"unicodefffe", "utf-16be"});
        return map;
    }();
    return overrides;
}

// Labels a browser refuses (UTF-7 and the ISO-2022 "replacement" family,
// which can smuggle markup past filters): taken as unknown.
bool isRefusedLabel(const QByteArray &label)
{
    static const QList<QByteArray> refused{"csiso2022kr", "hz-gb-2312", "iso-2022-cn", "iso-2022-cn-ext",
                                           "iso-2022-kr", "replacement", "utf-7", "unicode-1-1-utf-7"};
    return refused.contains(label);
}

bool isAsciiWhitespace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

QByteArray normalisedLabel(QByteArrayView label)
{
    return label.toByteArray().trimmed().toLower();
}

// The charset name for a label, or nothing when this machine cannot decode it.
std::optional<QByteArray> charsetForLabel(const QByteArray &label)
{
    if (label.isEmpty() || isRefusedLabel(label))
        return std::nullopt;
    const QByteArray name = labelOverrides().value(label, label);
    if (!QStringDecoder(name.constData()).isValid())
        return std::nullopt;
    return name;
}

struct ByteOrderMark {
    const char *bytes;
    qsizetype size;
    const char *charset;
};

constexpr ByteOrderMark kByteOrderMarks[] = {
    {"\xEF\xBB\xBF", 3, "utf-8"},
    {"\xFE\xFF", 2, "utf-16be"},
    {"\xFF\xFE", 2, "utf-16le"},
};

const ByteOrderMark *byteOrderMarkOf(QByteArrayView body)
{
    for (const ByteOrderMark &mark : kByteOrderMarks) {
        if (body.startsWith(QByteArrayView(mark.bytes, mark.size)))
            return &mark;
    }
    return nullptr;
}

// The prescan of the HTML standard ("prescan a byte stream to determine its
// encoding"), over the bytes it is given. Running past their end ends it.
class MetaPrescan {
public:
    explicit MetaPrescan(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // The label found in a <meta> and, when this machine knows it, its charset.
    struct Found {
        QByteArray label;
        std::optional<QByteArray> charset;
    };

    // The first declaration this machine can read; else the first it cannot.
    std::optional<Found> run()
    {
        std::optional<Found> unknown;
        while (m_position < m_bytes.size()) {
            if (startsWith("<!--")) {
                const qsizetype end = m_bytes.indexOf("-->", m_position + 2);
                if (end < 0)
                    break;
                m_position = end + 2;
            } else if (startsWithCaseless("<meta") && m_position + 5 < m_bytes.size()
                       && isSpaceOrSlash(m_bytes.at(m_position + 5))) {
                m_position += 5;
                std::optional<Found> found = meta();
                if (found && found->charset)
                    return found;
                if (found && !unknown)
                    unknown = found;
            } else if (isTagStart()) {
                while (m_position < m_bytes.size() && !isAsciiWhitespace(at()) && at() != '>')
                    ++m_position;
                while (attribute()) {
                }
            } else if (startsWith("<!") || startsWith("</") || startsWith("<?")) {
                const qsizetype end = m_bytes.indexOf('>', m_position);
                if (end < 0)
                    break;
                m_position = end;
            }
            ++m_position;
        }
        return unknown;
    }

private:
    struct Attribute {
        QByteArray name;
        QByteArray value;
    };

    char at() const { return m_bytes.at(m_position); }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    static bool isSpaceOrSlash(char c) { return isAsciiWhitespace(c) || c == '/'; }
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; }
    static bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    bool startsWith(const char *text) const { return m_bytes.sliced(m_position).startsWith(text); }
    bool startsWithCaseless(const char *text) const
    {
        const QByteArrayView rest = m_bytes.sliced(m_position);
        const QByteArrayView wanted(text);
        return rest.size() >= wanted.size() && rest.first(wanted.size()).compare(wanted, Qt::CaseInsensitive) == 0;
    }
    bool isTagStart() const
    {
        const QByteArrayView rest = m_bytes.sliced(m_position);
        if (rest.size() >= 2 && rest.at(0) == '<' && isAsciiLetter(rest.at(1)))
            return true;
        return rest.size() >= 3 && rest.startsWith("</") && isAsciiLetter(rest.at(2));
    }

    // The attributes of a <meta>, as the standard weighs them.
    std::optional<Found> meta()
    {
        QList<QByteArray> seen;
        bool gotPragma = false;
        std::optional<bool> needPragma;
        std::optional<QByteArray> label;
        while (std::optional<Attribute> attribute = this->attribute()) {
            if (seen.contains(attribute->name))
                continue;
            seen.append(attribute->name);
            if (attribute->name == "http-equiv") {
                if (attribute->value == "content-type")
                    gotPragma = true;
            } else if (attribute->name == "content") {
                if (!label) {
                    label = charsetInMetaContent(attribute->value);
                    if (label)
                        needPragma = true;
                }
            } else if (attribute->name == "charset") {
                label = normalisedLabel(attribute->value);
                needPragma = false;
            }
        }
        if (!needPragma || (*needPragma && !gotPragma) || !label || label->isEmpty())
            return std::nullopt;
        std::optional<QByteArray> charset = charsetForLabel(*label);
        // A page cannot declare itself UTF-16 from inside: it would not have
        // been readable as ASCII to get here.
        if (charset && charset->startsWith("utf-16"))
            charset = QByteArray("utf-8");
        if (*label == "x-user-defined")
            charset = QByteArray("windows-1252");
        return Found{*label, charset};
    }

    // "get an attribute"; nothing at '>' or at the end.
    std::optional<Attribute> attribute()
    {
        while (!atEnd() && isSpaceOrSlash(at()))
            ++m_position;
        if (atEnd() || at() == '>')
            return std::nullopt;
        Attribute attribute;
        for (;; ++m_position) {
            if (atEnd())
                return std::nullopt;
            const char c = at();
            if (c == '=' && !attribute.name.isEmpty()) {
                ++m_position;
                return value(std::move(attribute));
            }
            if (isAsciiWhitespace(c))
                break;
            if (c == '/' || c == '>')
                return attribute;
            attribute.name.append(lower(c));
        }
        while (!atEnd() && isAsciiWhitespace(at()))
            ++m_position;
        if (atEnd() || at() != '=')
            return atEnd() ? std::nullopt : std::optional<Attribute>(std::move(attribute));
        ++m_position;
        return value(std::move(attribute));
    }

    std::optional<Attribute> value(Attribute attribute)
    {
        while (!atEnd() && isAsciiWhitespace(at()))
            ++m_position;
        if (atEnd())
            return std::nullopt;
        const char first = at();
        if (first == '"' || first == '\'') {
            for (++m_position; !atEnd(); ++m_position) {
                if (at() == first) {
                    ++m_position;
                    return attribute;
                }
                attribute.value.append(lower(at()));
            }
            return std::nullopt;
        }
        if (first == '>')
            return attribute;
        for (; !atEnd(); ++m_position) {
            if (isAsciiWhitespace(at()) || at() == '>')
                return attribute;
            attribute.value.append(lower(at()));
        }
        return std::nullopt;
    }

    // "extract a character encoding from a meta element" on a content value.
    static std::optional<QByteArray> charsetInMetaContent(QByteArrayView content)
    {
        qsizetype position = 0;
        for (;;) {
            const qsizetype found = content.indexOf("charset", position);
            if (found < 0)
                return std::nullopt;
            position = found + 7;
            while (position < content.size() && isAsciiWhitespace(content.at(position)))
                ++position;
            if (position < content.size() && content.at(position) == '=')
                break;
        }
        ++position;
        while (position < content.size() && isAsciiWhitespace(content.at(position)))
            ++position;
        if (position >= content.size())
            return std::nullopt;
        const char first = content.at(position);
        if (first == '"' || first == '\'') {
            const qsizetype close = content.indexOf(first, position + 1);
            if (close < 0)
                return std::nullopt;
            return normalisedLabel(content.sliced(position + 1, close - position - 1));
        }
        qsizetype end = position;
        while (end < content.size() && !isAsciiWhitespace(content.at(end)) && content.at(end) != ';')
            ++end;
        return normalisedLabel(content.sliced(position, end - position));
    }

    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

} // namespace

QByteArray charsetFromContentType(QByteArrayView contentType)
{
    const QList<QByteArray> parameters = contentType.toByteArray().split(';');
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters.at(i).trimmed();
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value.trimmed().toLower();
    }
    return {};
}

DocumentCharset documentCharset(QByteArrayView body, QByteArrayView headerCharset)
{
    if (const ByteOrderMark *mark = byteOrderMarkOf(body))
        return {mark->charset, CharsetSource::ByteOrderMark, {}};

    // A label nobody here can read is passed over, as a browser does, but
    // named when nothing else is declared.
    QByteArray unknown;
    const QByteArray headerLabel = normalisedLabel(headerCharset);
    if (!headerLabel.isEmpty()) {
        if (std::optional<QByteArray> charset = charsetForLabel(headerLabel))
            return {*charset, CharsetSource::Header, {}};
        unknown = headerLabel;
    }
    if (std::optional<MetaPrescan::Found> found = MetaPrescan(body.first(qMin(body.size(), kPrescanLength))).run()) {
        if (found->charset)
            return {*found->charset, CharsetSource::Meta, {}};
        if (unknown.isEmpty())
            unknown = found->label;
    }
    return {"utf-8", CharsetSource::Default, unknown};
}

QString describeCharset(const DocumentCharset &charset)
{
    const QString name = QString::fromLatin1(charset.name);
    switch (charset.source) {
    case CharsetSource::ByteOrderMark:
        return name + QStringLiteral(" (byte order mark)");
    case CharsetSource::Header:
        return name + QStringLiteral(" (from the header)");
    case CharsetSource::Meta:
        return name + QStringLiteral(" (from <meta>)");
    case CharsetSource::Default:
        break;
    }
    if (!charset.unknownDeclared.isEmpty())
        return QStringLiteral("%1 (the declared %2 is unknown)").arg(name, QString::fromLatin1(charset.unknownDeclared));
    return name + QStringLiteral(" (none declared)");
}

namespace {

// Whether one of the four characters in a word is a surrogate: the lanes
// that are one hold 0xD800 after the mask, so are zero after the xor, and a
// zero lane borrows its top bit when one is subtracted from every lane.
bool wordHoldsSurrogate(std::uint64_t word)
{
    constexpr std::uint64_t kLanes = 0x0001'0001'0001'0001;
    const std::uint64_t distance = (word & (0xF800 * kLanes)) ^ (0xD800 * kLanes);
    return ((distance - kLanes) & ~distance & (0x8000 * kLanes)) != 0;
}

// Where the first surrogate is; the text's size if it holds none. A page is
// millions of characters, looked at four in a word.
qsizetype firstSurrogate(QStringView text)
{
    const char16_t *characters = text.utf16();
    qsizetype i = 0;
    for (; i + 4 <= text.size(); i += 4) {
        std::uint64_t word;
        std::memcpy(&word, characters + i, sizeof word);
        if (wordHoldsSurrogate(word))
            break;
    }
    for (; i < text.size(); ++i) {
        if (QChar::isSurrogate(characters[i]))
            return i;
    }
    return text.size();
}

} // namespace

QString replaceLoneSurrogates(QString text)
{
    // Most text has none: nothing is written (and so copied) before the first.
    for (qsizetype i = firstSurrogate(text); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString decodeDocument(const QByteArray &body, const QByteArray &headerCharset)
{
    const DocumentCharset charset = documentCharset(body, headerCharset);
    const ByteOrderMark *mark = charset.source == CharsetSource::ByteOrderMark ? byteOrderMarkOf(body) : nullptr;
    const QByteArrayView text = QByteArrayView(body).sliced(mark ? mark->size : 0);
    // The mark, where there is one, is already cut off: a second one is text.
    QStringDecoder decoder(charset.name.constData(), QStringDecoder::Flag::ConvertInitialBom);
    return replaceLoneSurrogates(decoder.decode(text));
}

} // namespace platform
