#include "FormsCheck.h"

#include "ComponentFixes.h"

#include "samples/DesignLibrary.h"
#include "samples/FormBuilder.h"
#include "samples/FormWidget.h"
#include "samples/SampleCatalogue.h"

#include <QElapsedTimer>

namespace report {
namespace {

CheckResult buildWindow(const platform::ComponentRegistry &registry, const samples::DesignLibrary &library,
                        const QString &designName)
{
    CheckResult result{QStringLiteral("forms/") + designName, QStringLiteral("Forms"), designName, Outcome::Failed,
                       {}, {}, 0, {}};
    if (!library.contains(designName.toStdString())) {
        result.outcome = Outcome::Skipped;
        result.message = QStringLiteral("Skipped: this build holds no design for it, so the menu entry opens nothing.");
        return result;
    }
    QElapsedTimer timer;
    timer.start();
    // Read for this window alone, as the Forms command does: the report keeps no design.
    const platform::Result<std::unique_ptr<samples::FormDescription>> design =
        library.read(designName.toStdString());
    if (!design) {
        result.message = design.description();
        result.fix = QStringLiteral("Reinstall the verify package (apt install --reinstall verify): "
                                    "the design of this window in it cannot be read.");
        result.seconds = double(timer.nsecsElapsed()) / 1e9;
        return result;
    }
    platform::Result<std::unique_ptr<samples::FormWidget>> built =
        samples::FormBuilder(registry, &library).build(*design.value());
    if (!built) {
        result.message = built.description();
        result.fix = componentFix(result.message);
    } else {
        result.outcome = Outcome::Passed;
        result.message = QStringLiteral("Opened");
        built.value().reset(); // the window goes again with every control
    }
    result.seconds = double(timer.nsecsElapsed()) / 1e9;
    return result;
}

} // namespace

void runFormsChecks(const platform::ComponentRegistry &registry, const samples::DesignLibrary &library,
                    const std::function<void(CheckResult)> &record)
{
    for (const samples::CatalogueEntry &entry : samples::formsCatalogue()) {
        if (!entry.isSeparator())
            record(buildWindow(registry, library, QString::fromLatin1(entry.designName)));
    }
}

} // namespace report
