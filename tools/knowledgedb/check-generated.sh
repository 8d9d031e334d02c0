#!/bin/sh
# check-generated.sh COMMITTED_FILE GENERATOR ARGS...
# Runs the generator with @OUT@ replaced by a temporary file and compares the
# result byte for byte with the committed file. Exits 77 (skipped) when an
# input named under ../shared is missing, as on a machine without the data sets.
set -eu
committed=$1; shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out="$tmp/$(basename "$committed")"
for arg in "$@"; do
    case "$arg" in
        */shared/*) [ -e "$arg" ] || { echo "skipped: $arg is not here"; exit 77; } ;;
    esac
done
set -- $(printf '%s\n' "$@" | sed "s|@OUT@|$out|")
"$@"
if cmp -s "$committed" "$out"; then
    echo "$(basename "$committed") is up to date"
else
    echo "$(basename "$committed") differs from what the generator makes:"
    diff "$committed" "$out" | head -20
    exit 1
fi
