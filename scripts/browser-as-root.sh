# Sourced by the run, test and bench commands. Chromium, the engine behind
# "Load URL", cannot run its sandbox as root and then shows no page at all;
# for root alone it runs without the sandbox. A normal user keeps it.
if [[ $(id -u) -eq 0 ]]; then
    export QTWEBENGINE_DISABLE_SANDBOX=1
fi
