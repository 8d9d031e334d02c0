#!/usr/bin/env python3
"""Writes src/knowledge/traindb_data.cpp: railway stations and their identifier maps under ten numbering schemes.

Usage: traindb.py [--data DIR] [--output DIR]
DIR defaults: the shared knowledgedb data next to the source tree, and src/knowledge/.
Needs node to place coordinates in countries (through the tz-lookup data set).
"""

import csv
import json
import os
import re
import subprocess

import common
import countrydb

SCHEMES = ['ibnr', 'uic', 'sncf', 'indian', 'vr', 'benerail', 'iata', 'amtrak', 'via', 'uk']


def five_alpha_value(code):
    value = 0
    for c in code:
        value = value * 27 + ord(c) - 64
    return value


def vr_value(code):
    value = 0
    for i, c in enumerate(code):
        value |= (ord(c) - 64) << (18 - 6 * i)
    return value


def uic_value(text):
    """The number as the library reads it; 0 for what it would reject."""
    if not re.fullmatch(r'[0-9]+', text):
        return 0
    value = int(text)
    if value >= 100000000:
        return 0
    return value // 10 if value >= 10000000 else value


# Per scheme: how a code is checked, and its numeric sort key.
KEY_RULES = {
    'ibnr': (lambda c: uic_value(c) != 0, uic_value),
    'uic': (lambda c: uic_value(c) != 0, uic_value),
    'sncf': (lambda c: re.fullmatch('[A-Z]{5}', c), five_alpha_value),
    'benerail': (lambda c: re.fullmatch('[A-Z]{5}', c), five_alpha_value),
    'vr': (lambda c: re.fullmatch('[A-Z]{2,4}', c), vr_value),
    'iata': (lambda c: re.fullmatch('[A-Z]{3}', c), common.alpha_value),
    'amtrak': (lambda c: re.fullmatch('[A-Z]{3}', c), common.alpha_value),
    'via': (lambda c: re.fullmatch('[A-Z]{4}', c), common.alpha_value),
    'uk': (lambda c: re.fullmatch('[A-Z]{3}', c), common.alpha_value),
    'indian': (lambda c: re.fullmatch('[A-Z1-6]{1,5}', c), lambda c: c.encode('ascii')),
}


def coordinate(lon, lat):
    try:
        lon, lat = float(lon), float(lat)
    except (TypeError, ValueError):
        return None
    if not (-180 <= lon <= 180 and -90 <= lat <= 90) or (lon == 0 and lat == 0):
        return None
    return (lon, lat)


class Stations:
    def __init__(self):
        self.rows = []  # [coordinate or None, country or None]
        self.maps = {s: {} for s in SCHEMES}
        self.dropped = {}

    def add(self, coord, country):
        self.rows.append([coord, country])
        return len(self.rows) - 1

    @staticmethod
    def canonical(scheme, code):
        # numeric codes are equal by value: '008011160', '80111601' and '8011160' are one station
        return str(uic_value(code)) if scheme in ('ibnr', 'uic') and uic_value(code) else code

    def find(self, scheme, code):
        return self.maps[scheme].get(self.canonical(scheme, code))

    def count_drop(self, source, reason, code):
        self.dropped.setdefault((source, reason), []).append(code)

    def bind(self, scheme, code, index, source):
        valid, _ = KEY_RULES[scheme]
        if not valid(code):
            self.count_drop(source, 'invalid %s code' % scheme, code)
            return False
        code = self.canonical(scheme, code)
        if code in self.maps[scheme]:
            self.count_drop(source, 'duplicate %s code' % scheme, code)
            return False
        self.maps[scheme][code] = index
        return True

    def merge(self, index, coord, country):
        """Completes an existing row; what it has already stays."""
        row = self.rows[index]
        if row[0] is None:
            row[0] = coord
        if row[1] is None:
            row[1] = country

    def add_or_merge(self, scheme, code, coord, country, source):
        index = self.find(scheme, code)
        if index is not None:
            self.merge(index, coord, country)
            return
        if not KEY_RULES[scheme][0](code):
            self.count_drop(source, 'invalid %s code' % scheme, code)
            return
        self.bind(scheme, code, self.add(coord, country), source)


def read_csv(path, delimiter=','):
    with open(path, encoding='utf-8-sig', newline='') as f:
        return list(csv.DictReader(f, delimiter=delimiter))


def country_from_uic_prefix(code, uic_countries):
    return uic_countries.get(int(code[:2])) if len(code) == 7 else None


def load_trainline(db, data_dir):
    for r in read_csv(os.path.join(data_dir, 'trainline', 'stations-2016-11-30.csv'), ';'):
        ids = [(s, r[col].strip()) for s, col in
               (('uic', 'uic'), ('ibnr', 'db_id'), ('sncf', 'sncf_id'), ('benerail', 'benerail_id'), ('uk', 'atoc_id'))
               if r[col].strip()]
        for scheme, code in ids:
            if not KEY_RULES[scheme][0](code):
                db.count_drop('trainline', 'invalid %s code' % scheme, code)
        # a row whose codes are all invalid or belong to rows seen before adds nothing
        ids = [(s, c) for s, c in ids if KEY_RULES[s][0](c) and db.find(s, c) is None]
        if not ids:
            continue
        country = r['country'].strip() or None
        index = db.add(coordinate(r['longitude'], r['latitude']), country)
        for scheme, code in ids:
            db.bind(scheme, code, index, 'trainline')


def load_db(db, data_dir, uic_countries):
    for r in read_csv(os.path.join(data_dir, 'db-hafas-stations', 'ibnr-7digit-rail.tsv'), '\t'):
        code = r['ibnr'].strip()
        db.add_or_merge('ibnr', code, coordinate(r['lon'], r['lat']), country_from_uic_prefix(code, uic_countries),
                        'db-hafas-stations')
    with open(os.path.join(data_dir, 'db-stations', 'data.ndjson'), encoding='utf-8') as f:
        for line in f:
            if not line.strip():
                continue
            s = json.loads(line)
            code = str(s.get('id', '')).strip()
            loc = s.get('location') or {}
            db.add_or_merge('ibnr', code, coordinate(loc.get('longitude'), loc.get('latitude')),
                            country_from_uic_prefix(code, uic_countries), 'db-stations')


def load_uk(db, data_dir):
    for r in read_csv(os.path.join(data_dir, 'uk-crs', 'davwheat-stations.csv')):
        db.add_or_merge('uk', r['crsCode'].strip(), coordinate(r['long'], r['lat']), 'GB', 'uk-crs')


# The set is Indian Railways' own: its stations lie in India unless the state field names another country.
# (Coordinates would misplace stations along the Nepal and Bangladesh borders, where the zone index is coarse.)
INDIAN_STATE_COUNTRIES = {'Bangladesh': 'BD', 'Nepal': 'NP', 'Pakistan': 'PK'}


def load_indian(db, data_dir):
    with open(os.path.join(data_dir, 'datameet-railways', 'stations.json'), encoding='utf-8') as f:
        features = json.load(f)['features']
    for feature in features:
        properties = feature.get('properties') or {}
        code = (properties.get('code') or '').strip()
        geometry = feature.get('geometry') or {}
        coords = geometry.get('coordinates') if geometry.get('type') == 'Point' else None
        coord = coordinate(*coords[:2]) if coords and len(coords) >= 2 else None
        if coord is None:
            db.count_drop('datameet-railways', 'no geometry', code)
            continue
        country = INDIAN_STATE_COUNTRIES.get(properties.get('state') or '', 'IN')
        db.add_or_merge('indian', code, coord, country, 'datameet-railways')


# VR's short codes name stations of the Finnish network (UIC country code 10).
def load_vr(db, data_dir):
    for r in read_csv(os.path.join(data_dir, 'vr', 'vr-joined.tsv'), '\t'):
        db.add_or_merge('vr', r['code'].strip(), coordinate(r['lon'], r['lat']), 'FI', 'vr')


def load_amtrak(db, data_dir, located):
    folder = os.path.join(data_dir, 'amtrak-gtfs')
    rail_routes = {r['route_id'] for r in read_csv(os.path.join(folder, 'routes.txt')) if r['route_type'].strip() == '2'}
    rail_trips = {r['trip_id'] for r in read_csv(os.path.join(folder, 'trips.txt')) if r['route_id'] in rail_routes}
    rail_stops = set()
    with open(os.path.join(folder, 'stop_times.txt'), encoding='utf-8-sig', newline='') as f:
        for r in csv.DictReader(f):
            if r['trip_id'] in rail_trips:
                rail_stops.add(r['stop_id'])
    for r in read_csv(os.path.join(folder, 'stops.txt')):
        if r['stop_id'] in rail_stops:
            coord = coordinate(r['stop_lon'], r['stop_lat'])
            if coord:
                located.append(('amtrak', r['stop_id'].strip(), coord))


def load_via(db, data_dir, located):
    # no header: id, 'code', 'name', latitude, longitude, ...
    with open(os.path.join(data_dir, 'via-rail', 'mtransit_current_gtfs_rts_stops.txt'), encoding='utf-8') as f:
        for fields in csv.reader(f, quotechar="'"):
            if len(fields) >= 5:
                coord = coordinate(fields[4], fields[3])
                if coord:
                    located.append(('via', fields[1].strip(), coord))


# Rows of type "station" in the openflights set are user-entered: besides real railway-station codes they hold
# bus stations, codes of a private booking system (those rows carry a four-letter "ICAO" code), codes that
# belong to airports, and railway telegraph or CRS codes. Codes for railway stations come from the blocks
# starting with Q, X, Y and Z; only those, and no code of an airport, are kept.
def load_station_iata(db, data_dir):
    folder = os.path.join(data_dir, 'openflights')
    names = {}
    with open(os.path.join(folder, 'countries.dat'), encoding='utf-8', newline='') as f:
        for name, iso, _ in csv.reader(f):
            if re.fullmatch('[A-Z]{2}', iso):
                names[name] = iso
    airport_codes = set()
    with open(os.path.join(folder, 'airports.dat'), encoding='utf-8', newline='') as f:
        for fields in csv.reader(f):
            if len(fields) > 4 and fields[4] != '\\N':
                airport_codes.add(fields[4])
    with open(os.path.join(folder, 'airports-extended.dat'), encoding='utf-8', newline='') as f:
        for fields in csv.reader(f):
            if len(fields) < 13 or fields[12] != 'station':
                continue
            name, country, iata, icao = fields[1], fields[3], fields[4], fields[5]
            if iata == '\\N' or icao != '\\N' or 'bus' in name.lower() or iata in airport_codes or iata[:1] not in 'QXYZ':
                continue
            coord = coordinate(fields[7], fields[6])
            if coord:
                db.add_or_merge('iata', iata, coord, names.get(country), 'openflights')


def locate_countries(data_dir, coords):
    """Country of each coordinate: its time zone by the tz-lookup set, then that zone's country."""
    zone_country = {}
    with open(os.path.join(data_dir, 'tzdata', 'zone.tab'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            fields = line.rstrip('\n').split('\t')
            zone_country[fields[2]] = fields[0]
    script = ('const lookup = require(process.argv[1]);'
              'const points = JSON.parse(require("fs").readFileSync(0, "utf8"));'
              'process.stdout.write(JSON.stringify(points.map(p => { try { return lookup(p[1], p[0]); }'
              ' catch (e) { return null; } })));')
    tz = os.path.join(data_dir, 'tz-lookup', 'tz.js')
    proc = subprocess.run(['node', '-e', script, tz], input=json.dumps(coords).encode(), capture_output=True,
                          check=False)
    if proc.returncode != 0:
        common.fail('node: ' + proc.stderr.decode(errors='replace'))
    zones = json.loads(proc.stdout)
    if len(zones) != len(coords):
        common.fail('tz-lookup returned %d zones for %d coordinates' % (len(zones), len(coords)))
    return [zone_country.get(z) for z in zones]


def fmt_float(x):
    s = ('%.5f' % x).rstrip('0')
    return (s + '0' if s.endswith('.') else s) + 'f'


def generate(data_dir):
    uic_countries = countrydb.uic_country_map()
    db = Stations()
    load_trainline(db, data_dir)
    load_db(db, data_dir, uic_countries)
    load_uk(db, data_dir)
    load_station_iata(db, data_dir)
    load_indian(db, data_dir)
    load_vr(db, data_dir)
    # The Amtrak and VIA feeds name no country, and Amtrak's zone column gives Canadian stations US zones:
    # place their stops by coordinate, within the two countries the networks serve. Where the coarse zone
    # index names a third country (El Paso lies on the Mexican border), the operator's home country holds.
    located = []
    load_amtrak(db, data_dir, located)
    load_via(db, data_dir, located)
    countries = locate_countries(data_dir, [coord for _, _, coord in located])
    home = {'amtrak': 'US', 'via': 'CA'}
    for (scheme, code, coord), country in zip(located, countries):
        db.add_or_merge(scheme, code, coord, country if country in ('US', 'CA') else home[scheme], scheme)
    for (source, reason), codes in sorted(db.dropped.items()):
        common.note('%s: %d dropped (%s), e.g. %s' % (source, len(codes), reason, ' '.join(codes[:8])))
    return {'traindb_data.cpp': emit(db)}


def emit(db):
    if len(db.rows) > 65536:
        common.fail('%d stations do not fit a 16-bit index' % len(db.rows))
    out = [common.HEADER % os.path.basename(__file__), '#include "knowledge/traindb_p.h"', '',
           'namespace Orvane {', 'namespace KnowledgeDb {', '', 'const Station stationTable[] = {']
    for coord, country in db.rows:
        if country is not None:
            common.check_alpha(country, 2, 'station country')
        c = '{%s, %s}' % (fmt_float(coord[0]), fmt_float(coord[1])) if coord else 'Coordinate{}'
        out.append('    {%s, CountryId{%s}},' % (c, '"%s"' % country if country else ''))
    out += ['};', 'const std::size_t stationTableSize = sizeof(stationTable) / sizeof(stationTable[0]);', '']

    def table(scheme, name, row_type, key_text):
        _, sort_key = KEY_RULES[scheme]
        codes = sorted(db.maps[scheme], key=sort_key)
        common.check_sorted_unique([sort_key(c) for c in codes], name)
        out.append('const %s %s[] = {' % (row_type, name))
        for code in codes:
            index = db.maps[scheme][code]
            if not 0 <= index < len(db.rows):
                common.fail('%s: station index %d out of range' % (name, index))
            out.append('    {%s, %d},' % (key_text(code), index))
        out.extend(['};', 'const std::size_t %sSize = sizeof(%s) / sizeof(%s[0]);' % (name, name, name), ''])

    table('ibnr', 'ibnrMap', 'StationMapEntry<IBNR>', lambda c: 'IBNR{%d}' % uic_value(c))
    table('uic', 'uicMap', 'StationMapEntry<UICStation>', lambda c: 'UICStation{%d}' % uic_value(c))
    table('sncf', 'sncfMap', 'StationMapEntry<SncfStationId>', lambda c: 'SncfStationId{"%s"}' % c)
    table('vr', 'vrMap', 'StationMapEntry<VRStationCode>', lambda c: 'VRStationCode{"%s"}' % c)
    table('benerail', 'benerailMap', 'StationMapEntry<BenerailStationId>', lambda c: 'BenerailStationId{"%s"}' % c)
    table('iata', 'stationIataMap', 'StationMapEntry<IataCode>', lambda c: 'IataCode{"%s"}' % c)
    table('amtrak', 'amtrakMap', 'StationMapEntry<IataCode>', lambda c: 'IataCode{"%s"}' % c)
    table('via', 'viaRailMap', 'StationMapEntry<ViaRailStationCode>', lambda c: 'ViaRailStationCode{"%s"}' % c)
    table('uk', 'ukRailwayMap', 'StationMapEntry<IataCode>', lambda c: 'IataCode{"%s"}' % c)

    # Indian Railways codes: NUL-terminated back to back; the rows point into the pool by byte offset.
    codes = sorted(db.maps['indian'], key=lambda c: c.encode('ascii'))
    common.check_sorted_unique([c.encode('ascii') for c in codes], 'indianRailwaysMap')
    offsets, pool, offset = {}, [], 0
    for code in codes:
        offsets[code] = offset
        pool.append(code)
        offset += len(code) + 1
    if offset >= 65536:
        common.fail('Indian Railways code pool of %d bytes does not fit 16-bit offsets' % offset)
    out.append('const char indianRailwaysCodePool[] =')
    for i in range(0, len(pool), 12):
        out.append('    ' + ' '.join('"%s\\0"' % c for c in pool[i:i + 12]))
    out += ['    ;', 'const std::size_t indianRailwaysCodePoolSize = sizeof(indianRailwaysCodePool);', '',
            'const IndianRailwaysStationCodeEntry indianRailwaysMap[] = {']
    for code in codes:
        out.append('    {%d, %d}, // %s' % (offsets[code], db.maps['indian'][code], code))
    out += ['};', 'const std::size_t indianRailwaysMapSize = sizeof(indianRailwaysMap) / sizeof(indianRailwaysMap[0]);',
            '', '} // namespace KnowledgeDb', '} // namespace Orvane', '']
    return '\n'.join(out)


if __name__ == '__main__':
    common.main(generate, __doc__)
