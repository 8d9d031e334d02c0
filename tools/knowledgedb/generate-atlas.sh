#!/bin/sh
# Regenerates the airport, airport-name and locale tables.
# usage: generate-atlas.sh <orvane-atlasgen> <data dir, e.g. ../shared/data/knowledgedb> <output root>
set -eu
generator=$1
data=$2
out=$3
here=$(dirname "$0")
samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
node "$here/zonesampler.js" "$data" > "$samples"
"$generator" "$data" "$samples" "$out"
