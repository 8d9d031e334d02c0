// Samples the zone boundaries of the tz-lookup package on a regular grid over the
// longitude/latitude plane and folds the grid into a quadtree, splitting a cell only where
// its finer samples disagree. Writes the tree in preorder: "N" opens a cell with four
// children (south-west, south-east, north-west, north-east), "-" is a cell without a zone,
// any other line a cell holding that zone id.
//
// usage: node zonesampler.js <path of tz-lookup's tz.js> [depth]
'use strict';

const lookup = require(require('path').resolve(process.argv[2]));
const depth = Number(process.argv[3] || 12);
// From cells of this depth down, sea next to land takes that land's zone: coastlines need no
// finer cells, and a position just off the coast (a runway on reclaimed land) keeps its zone.
const coastDepth = 10;

const side = 1 << depth;
const names = ['-'];
const ids = new Map([['-', 0]]);
const grid = new Uint16Array(side * side);

for (let y = 0; y < side; ++y) {
    const lat = -90 + (y + 0.5) * 180 / side;
    for (let x = 0; x < side; ++x) {
        let tz = lookup(lat, -180 + (x + 0.5) * 360 / side);
        // The nautical zones over the open sea belong to no country.
        if (tz.startsWith('Etc/')) {
            tz = '-';
        }
        let id = ids.get(tz);
        if (id === undefined) {
            id = names.length;
            names.push(tz);
            ids.set(tz, id);
        }
        grid[y * side + x] = id;
    }
}

// A leaf is a zone number, an inner cell an array of its four children.
function build(d, x, y)
{
    if (d === depth) {
        return grid[y * side + x];
    }
    const c = [build(d + 1, 2 * x, 2 * y), build(d + 1, 2 * x + 1, 2 * y),
               build(d + 1, 2 * x, 2 * y + 1), build(d + 1, 2 * x + 1, 2 * y + 1)];
    if (c.some(v => typeof v !== 'number')) {
        return c;
    }
    const land = new Set(c);
    if (land.size === 1) {
        return c[0];
    }
    if (d >= coastDepth) {
        land.delete(0);
        if (land.size === 1) {
            return [...land][0];
        }
    }
    return c;
}

const out = ['depth ' + depth];
(function write(node) {
    if (typeof node === 'number') {
        out.push(names[node]);
        return;
    }
    out.push('N');
    node.forEach(write);
})(build(0, 0, 0));
process.stdout.write(out.join('\n') + '\n');
