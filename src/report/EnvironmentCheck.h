#pragma once

#include "CheckResult.h"

#include <functional>

namespace report {

// The driver name that the database check asks for.
inline constexpr char kOdbcDriverName[] = "MySQL ODBC 3.51 Driver";

// What the workstation has: the toolkit, the HTTP client and its TLS
// library, the ODBC driver manager, the driver registered under the name the
// check asks for, and the browser engine. Rows of information that never
// fail; a part that is missing says so. The driver's version is known once
// a connection was made (driverVersion, from the database check).
void runEnvironment(const QString &driverVersion, const std::function<void(CheckResult)> &record);

} // namespace report
