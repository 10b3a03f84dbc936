#pragma once

namespace report {

// The program started with arguments: --help, --version or --report and its
// options. Prints the report (or a one-line usage error) and gives the exit
// status: 0 every check that ran passed, 1 one failed, 2 a usage error.
int runCommandLine(int argc, char *argv[]);

} // namespace report
