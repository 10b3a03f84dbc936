// The program's version as the summary's writers name it, without the rest
// of the application library (the browser engine, the window's icon).
#include "application/Application.h"

namespace application {

QString programVersion()
{
    return QStringLiteral(VERIFY_VERSION);
}

} // namespace application
