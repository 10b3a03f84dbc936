#pragma once

#include "platform/AdoConnection.h"
#include "platform/Result.h"

#include <memory>

namespace checks {

struct OdbcParameters;

// The database check after the split: makes the connection when there is
// none yet, sets its provider, connection string (with the port when one is
// given) and cursor location, and opens it. Stops at the first failure.
platform::Status openOdbcConnection(std::unique_ptr<platform::AdoConnection> &connection,
                                    const OdbcParameters &parameters);

} // namespace checks
