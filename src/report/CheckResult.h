#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace report {

// What became of one check. Info rows describe the workstation and never
// fail; a skipped check does not fail the run either.
enum class Outcome { Passed, Failed, Skipped, Info };

QString outcomeName(Outcome outcome); // "passed", "failed", "skipped", "info"

// One row of the workstation report.
struct CheckResult {
    QString id;    // stable: "url", "page", "odbc", "forms/frmPrekDesc", "component/TabDlg.SSTab", "environment/qt"
    QString group; // the menu command or part it stands for: "Get URL", "Forms", "Components", ...
    QString name;  // what was checked: the address, the window, the class, the library
    Outcome outcome = Outcome::Info;
    QString message;                        // the result in a line, or the failure in the component's words
    QList<QPair<QString, QString>> details; // figures behind the message, in a fixed order
    double seconds = 0;
};

} // namespace report
