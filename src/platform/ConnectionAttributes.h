#pragma once

#include <QList>
#include <QString>

namespace platform {

// One "key=value" attribute of a connection string, together with the text
// it was written as, so that it can be handed on unchanged.
struct ConnectionAttribute {
    QString key;   // as written, without the spaces around it
    QString value; // braces taken off and "}}" read as "}"
    QString text;  // the attribute exactly as it stood between its separators
};

// Splits a connection string at every ";" that is not inside a value in
// braces, the way ODBC driver managers read it. Empty attributes are dropped.
QList<ConnectionAttribute> splitConnectionString(const QString &connectionString);

// The attributes' own texts, joined with ";".
QString joinConnectionString(const QList<ConnectionAttribute> &attributes);

// The value as it must be written so that it is read back unchanged: in
// braces, with every "}" doubled, when it holds a "{", a "}" or a ";" or
// begins with white space; otherwise as it is.
QString connectionStringValue(const QString &value);

} // namespace platform
