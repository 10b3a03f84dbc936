#pragma once

#include <QString>

namespace shell {
class FormMain;
}

namespace bench {

// One "Check ODBC" from Enter to the result in Text2, in a window instance of
// its own, so that every round opens a new connection.
class WindowConnect {
public:
    explicit WindowConnect(shell::FormMain &frame);

    // The milliseconds from Enter to the check's end; the result is in result().
    double run(const QString &parameterLine);
    QString result() const { return m_result; }

private:
    shell::FormMain &m_frame;
    QString m_result;
};

} // namespace bench
