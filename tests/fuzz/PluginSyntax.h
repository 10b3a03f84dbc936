#pragma once

// The two monitoring formats read by their own rules, not by the writers'
// code, so that a target can hold any output against them.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace fuzzsyntax {

// A monitoring plugin's output (the Nagios plugin development guidelines).
struct PluginOutput {
    QString status;          // the word after "KORVEL VERIFY "
    QStringList perfLabels;  // unquoted, '' read back as '
};

// Empty when the output keeps the rules, else what it breaks; *read is
// filled as far as it came.
QString pluginOutputFault(const QByteArray &output, PluginOutput *read);

// One sample of Prometheus' text exposition format, its label values
// unescaped.
struct Sample {
    QString name;
    QList<QPair<QString, QString>> labels;
    double value = 0;
};

// Empty when every line is a HELP, a TYPE or a sample by the format's
// grammar, each family typed once before its samples and no series twice;
// else the first fault.
QString expositionFault(const QByteArray &text, QList<Sample> *samples);

} // namespace fuzzsyntax
