#!/bin/sh
# Stands in for the program in the settings test: writes each argument it
# was given on a line of its own, between brackets, to $RECORDED_ARGUMENTS.
printf '[%s]\n' "$@" >"$RECORDED_ARGUMENTS"
