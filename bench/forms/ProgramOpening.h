#pragma once

#include "forms/FormOpening.h"

#include "samples/DesignLibrary.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {
class FormMain;
}

namespace bench {

// The design's name: Forms entry 1 opens it.
inline constexpr char kFormsEntryDesign[] = "frmParametrai";
inline constexpr int kFormsEntry = 1;

// The program: its frame, given a library that holds the design under the
// name that the Forms entry opens (with the program's own user controls,
// which a product screen nests), opens it through formsCommand(entry).
class ProgramOpening : public FormOpening {
public:
    explicit ProgramOpening(const std::string &descriptionText, const char *designName = kFormsEntryDesign,
                            int formsEntry = kFormsEntry);
    ~ProgramOpening() override;

    QString name() const override { return QStringLiteral("program"); }
    QMainWindow &frame() override;
    QMdiArea &area() override;
    QMdiSubWindow *open() override;

    // The library keeps the user controls' designs once read; this makes a
    // new library of the same text, so that the next opening reads them
    // again.
    void forgetDesign();

    // Why the design cannot be read or built, or empty. (A failed opening
    // would show a message box and wait for it.)
    QString designFault() const;

private:
    const char *m_designName;
    int m_formsEntry;
    std::vector<samples::DesignLibrary::Source> m_sources; // the design first
    samples::DesignLibrary m_library;
    std::unique_ptr<shell::FormMain> m_frame;
};

} // namespace bench
