#pragma once

#include "WindowInstance.h"

#include <memory>
#include <string>

namespace samples {

// A window of the Forms menu, built from its design in the library. It has
// no routines of its own (the browser samples aside).
class SampleWindow : public WindowInstance {
public:
    SampleWindow(const platform::ComponentRegistry &registry, const DesignLibrary &library, std::string designName);

    const std::string &designName() const { return m_designName; }

protected:
    platform::Result<std::shared_ptr<const FormDescription>> design() const override;

private:
    const DesignLibrary &m_library;
    std::string m_designName;
};

// The instance for a design of the library, with its routines where it has
// any; null when the library holds no such design.
std::unique_ptr<SampleWindow> makeSampleWindow(const platform::ComponentRegistry &registry,
                                               const DesignLibrary &library, const std::string &designName);

} // namespace samples
