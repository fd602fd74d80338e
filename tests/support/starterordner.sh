#!/bin/sh
# CTest fixture: writes the starter data folder once per test run for every
# test that reads it. Built beside its place and moved in when complete, so
# a test never sees half a folder and each run starts from fresh files.
# Usage: starterordner.sh BUILDER FOLDER
set -eu
bauer="$1"
ziel="$2"
rm -rf "$ziel.neu"
"$bauer" "$ziel.neu" >/dev/null
rm -rf "$ziel"
mv "$ziel.neu" "$ziel"
