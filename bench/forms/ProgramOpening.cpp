#include "ProgramOpening.h"

#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/SampleWindow.h"
#include "shell/FormMain.h"

namespace bench {

ProgramOpening::ProgramOpening(const std::string &descriptionText, const char *designName, int formsEntry)
    : m_designName(designName)
    , m_formsEntry(formsEntry)
    , m_source{QString::fromLatin1(designName) + QStringLiteral(".design"),
               QByteArray::fromStdString(descriptionText)}
    , m_library({m_source})
    , m_frame(std::make_unique<shell::FormMain>(platform::ComponentRegistry::standard(), &m_library))
{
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
    m_window = window ? window->subWindow() : nullptr;
    return m_window.data();
}

void ProgramOpening::forgetDesign()
{
    m_library = samples::DesignLibrary({m_source});
}

QString ProgramOpening::designFault() const
{
    const samples::DesignLibrary library({m_source});
    const platform::Result<const samples::FormDescription *> design = library.find(m_designName);
    if (!design)
        return design.description();
    const platform::Result<std::unique_ptr<samples::FormWidget>> built =
        samples::FormBuilder(platform::ComponentRegistry::standard(), &library).build(*design.value());
    return built ? QString() : built.description();
}

} // namespace bench
