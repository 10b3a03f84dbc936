#!/usr/bin/env bash
# Builds the Debian package of verify: sets up this Debian 12 or 13 machine (as
# scripts/setup.sh does), builds the program, its plugins and the desktop
# files into build/, and runs `cpack -G DEB` there. Prints the package's path
# (build/verify_VERSION_ARCH.deb); install it with `apt install ./build/verify_*.deb`.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh >&2
bash scripts/build.sh verify verify_desktop_files >&2
rm -f build/verify_*.deb
(cd build && cpack -G DEB >&2)
package=$(ls build/verify_*.deb)
echo "package: built $package" >&2
echo "$PWD/$package"
