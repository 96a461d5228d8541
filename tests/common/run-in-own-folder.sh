#!/bin/sh
# Runs a test program through a hard link in a folder of this run alone, beside the program,
# so that what the program keeps beside itself (its caches under temp/) is never shared with
# another run of the same program. Each NAME, a file or folder beside the program that it
# needs, comes along as hard links; a run replaces such a file, never writes into it. The
# folder goes at the end.
#   run-in-own-folder.sh [--with NAME]... PROGRAM [ARG...]
with=""
while [ "$1" = "--with" ]; do
    with="$with $2"
    shift 2
done
program="$1"
shift
folder="$(mktemp -d "$(dirname "$program")/run.XXXXXX")" || exit 1
for name in "$(basename "$program")" $with; do
    cp -al "$(dirname "$program")/$name" "$folder/" 2>/dev/null ||
        cp -a "$(dirname "$program")/$name" "$folder/" || exit 1
done
"$folder/$(basename "$program")" "$@"
status=$?
rm -rf "$folder"
exit "$status"
