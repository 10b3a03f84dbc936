#!/usr/bin/env bash
# Runs a tool on a folder that does not exist: it must say so in one line
# that names the folder, and end with exit status 2.
# Usage: missing-folder.sh TOOL [ARGUMENT...] FOLDER
folder="${!#}"
output=$("$@" 2>&1)
status=$?
if [[ $status -ne 2 ]]; then
    echo "exit status $status, not 2: $output" >&2
    exit 1
fi
lines=$(grep -c -F "$folder" <<<"$output")
if [[ $lines -ne 1 ]]; then
    echo "the folder is named on $lines lines, not one: $output" >&2
    exit 1
fi
