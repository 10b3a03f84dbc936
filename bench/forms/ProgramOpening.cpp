/*
 * Runs the real program's frame on a design library made of the screen's description text followed
 * by the built-in user controls. The members are initialised in their declared order: sources,
 * then the library built from them, then the frame, which is given the library's address. open()
 * sends the Forms command and looks the window up by design name. forgetDesign() assigns a new
 * library into the same object, so the frame's pointer stays valid. designFault() builds the
 * design on its own throwaway library, so the shared library is left as it was.
 */
#include "ProgramOpening.h"

#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/SampleWindow.h"
#include "shell/FormMain.h"

#include <algorithm>
#include <iterator>

namespace bench {
namespace {

// The design's text, followed by the user controls built into the program.
std::vector<samples::DesignLibrary::Source> designSources(const std::string &descriptionText,
                                                          const char *designName)
{
    std::vector<samples::DesignLibrary::Source> sources{
        {QString::fromLatin1(designName) + QStringLiteral(".design"), QByteArray::fromStdString(descriptionText)}};
    std::ranges::move(samples::DesignLibrary::sourcesIn(QStringLiteral(":/designs/controls")),
                      std::back_inserter(sources));
    return sources;
}

} // namespace

ProgramOpening::ProgramOpening(const std::string &descriptionText, const char *designName, int formsEntry)
    : m_designName(designName)
    , m_formsEntry(formsEntry)
    , m_sources(designSources(descriptionText, designName))
    , m_library(m_sources)
    , m_frame(std::make_unique<shell::FormMain>(platform::ComponentRegistry::standard(), &m_library))
{
    // The unique_ptr owns the frame; a frame that deleted itself on close would be deleted a
    // second time.
    m_frame->setAttribute(Qt::WA_DeleteOnClose, false); // owned here
}

ProgramOpening::~ProgramOpening() = default;

QMainWindow &ProgramOpening::frame()
{
    return *m_frame;
}

QMdiArea &ProgramOpening::area()
{
    return *m_frame->mdiArea();
}

QMdiSubWindow *ProgramOpening::open()
{
    m_frame->formsCommand(m_formsEntry);
    samples::SampleWindow *window = m_frame->sampleWindow(m_designName);
    // Null when the command made no window of that name. The QPointer clears itself once the
    // window is deleted.
    m_window = window ? window->subWindow() : nullptr;
    return m_window.data();
}

void ProgramOpening::forgetDesign()
{
    m_library = samples::DesignLibrary(m_sources);
}

QString ProgramOpening::designFault() const
{
    const samples::DesignLibrary library(m_sources);
    const platform::Result<const samples::FormDescription *> design = library.find(m_designName);
    if (!design)
        return design.description();
    const platform::Result<std::unique_ptr<samples::FormWidget>> built =
        samples::FormBuilder(platform::ComponentRegistry::standard(), &library).build(*design.value());
    return built ? QString() : built.description();
}

} // namespace bench
