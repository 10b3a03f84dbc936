#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace bench {

// The parts of one baseline fetch, in milliseconds.
struct BaselineTimes {
    QString error; // empty when the fetch went through
    double fetch = 0.0;
    double decode = 0.0;
    double show = 0.0;
    double total = 0.0; // the three, with the buffers freed as the window frees its own
};

// What any program that fetches a page and shows it must do at least: a
// bare libcurl fetch, QString::fromUtf8, and setPlainText on a plain
// QPlainTextEdit of the same size as the window's Text2, shown. A plain edit
// wraps one long line in time that grows with the square of its length, so
// for such a page the edit may be given the same text in short lines to show
// instead: the least a program must pay to show that much text.
class BaselineFetch {
public:
    explicit BaselineFetch(QSize size);

    // Times one fetch, the edit being emptied first; shows the fetched text,
    // or the text given in its place (of the same length).
    BaselineTimes run(const QString &address, const QString &shownInstead = QString());
    QString shownText() const { return m_edit.toPlainText(); }

private:
    QPlainTextEdit m_edit;
};

} // namespace bench
