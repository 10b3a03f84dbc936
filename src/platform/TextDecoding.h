#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The charset parameter of a Content-Type header value, lower-cased and
// unquoted; empty when the header declares none.
QByteArray charsetFromContentType(QByteArrayView contentType);

// The document as text, read in the declared charset. Without a declaration,
// or with one this machine does not know, the body is read as UTF-8.
QString decodeDocument(const QByteArray &body, const QByteArray &charset);

// The text with every surrogate that has no partner replaced by U+FFFD, so
// that it encodes as valid UTF-8. Qt's UTF-16 and UTF-32 decoders pass such a
// surrogate through as it came, where the other decoders put U+FFFD for what
// they cannot read.
QString replaceLoneSurrogates(QString text);

} // namespace platform
