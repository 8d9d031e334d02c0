#!/usr/bin/env python3
"""Writes src/knowledge/countrydb_data.cpp: countries with driving side and power plugs, and UIC country codes.

Usage: countrydb.py [--data DIR] [--output DIR]
DIR defaults: the shared knowledgedb data next to the source tree, and src/knowledge/.
"""

import argparse
import csv
import json
import os
import sys

import common

# UIC railway country codes (first two digits of a station code). Fixed by UIC, not taken from a data set.
UIC_COUNTRY_CODES = [
    (10, 'FI'), (20, 'RU'), (21, 'BY'), (22, 'UA'), (23, 'MD'), (24, 'LT'), (25, 'LV'), (26, 'EE'), (27, 'KZ'),
    (28, 'GE'), (29, 'UZ'), (30, 'KP'), (31, 'MN'), (32, 'VN'), (33, 'CN'), (40, 'CU'), (41, 'AL'), (42, 'JP'),
    (44, 'BA'), (49, 'BA'), (50, 'BA'), (51, 'PL'), (52, 'BG'), (53, 'RO'), (54, 'CZ'), (55, 'HU'), (56, 'SK'),
    (57, 'AZ'), (58, 'AM'), (59, 'KG'), (60, 'IE'), (61, 'KR'), (62, 'ME'), (64, 'NZ'), (65, 'MK'), (66, 'TJ'),
    (67, 'TM'), (68, 'AF'), (70, 'GB'), (71, 'ES'), (72, 'RS'), (73, 'GR'), (74, 'SE'), (75, 'TR'), (76, 'NO'),
    (78, 'HR'), (79, 'SI'), (80, 'DE'), (81, 'AT'), (82, 'LU'), (83, 'IT'), (84, 'NL'), (85, 'CH'), (86, 'DK'),
    (87, 'FR'), (88, 'BE'), (90, 'EG'), (91, 'TN'), (92, 'DZ'), (93, 'MA'), (94, 'PT'), (95, 'IL'), (96, 'IR'),
    (97, 'SY'), (98, 'LB'), (99, 'IQ'),
]

# Plug types the residential-power set lacks, filled in only where they are beyond doubt
# (the same standard as the mother country, or confirmed by the IEC list).
PLUG_GAPS = {
    'AX': 'C, F',
    'GE': 'C, F',
    'HK': 'D, G',
    'MT': 'G',
    'PR': 'A, B',
    'VI': 'A, B',
}

# Plug types the residential-power set gets wrong, mended only where beyond doubt: South Africa's
# small round-pin plug (SANS 164-1's 5 A size) is D, which the set lists as F.
PLUG_FIXES = {
    'ZA': 'C, D, M, N',
}

DRIVING_SIDE = {'left': 'Left', 'right': 'Right'}

# Driving sides the REST Countries set gets wrong, mended only where beyond doubt:
# the US Virgin Islands drive on the left (the set copies the right of the mainland).
# None leaves a side unknown: for Western Sahara, the Northern Mariana Islands and Palestine the set
# gives the side of a neighbouring or administering country without a source of its own, and a wrong
# side is worse for a traveller than none; their rows stay, with the side unknown.
DRIVING_SIDE_FIXES = {
    'EH': None,
    'MP': None,
    'PS': None,
    'VI': 'Left',
}


def uic_country_map():
    return dict(UIC_COUNTRY_CODES)


def parse_plugs(text, where):
    letters = [p.strip() for p in text.split(',') if p.strip()]
    for letter in letters:
        if len(letter) != 1 or not ('A' <= letter <= 'N'):
            common.fail('%s: plug type %r outside A..N' % (where, letter))
    return sorted(set(letters))


def load_countries(data_dir):
    countries = {}
    with open(os.path.join(data_dir, 'restcountries', 'countriesV3.1.json'), encoding='utf-8') as f:
        for entry in json.load(f):
            cc = entry['cca2']
            common.check_alpha(cc, 2, 'restcountries')
            side = (entry.get('car') or {}).get('side')
            countries.setdefault(cc, {'side': None, 'plugs': []})
            countries[cc]['side'] = DRIVING_SIDE.get(side)

    with open(os.path.join(data_dir, 'plugs', 'fluids-residential-power.csv'), encoding='utf-8', newline='') as f:
        for row in csv.DictReader(f, delimiter='\t'):
            cc = row['Country code'].strip().upper()
            common.check_alpha(cc, 2, 'residential power')
            countries.setdefault(cc, {'side': None, 'plugs': []})
            countries[cc]['plugs'] = parse_plugs(row['Plugs'], cc)

    for cc, plugs in PLUG_GAPS.items():
        if cc not in countries:
            common.fail('plug gap for unknown country ' + cc)
        if countries[cc]['plugs']:
            common.fail('plug gap for %s, which has data of its own' % cc)
        countries[cc]['plugs'] = parse_plugs(plugs, cc)

    for cc, plugs in PLUG_FIXES.items():
        if cc not in countries or not countries[cc]['plugs']:
            common.fail('plug fix for %s, which has no data to mend' % cc)
        if countries[cc]['plugs'] == parse_plugs(plugs, cc):
            common.fail('plug fix for %s, which the data now has right' % cc)
        countries[cc]['plugs'] = parse_plugs(plugs, cc)

    for cc, side in DRIVING_SIDE_FIXES.items():
        if cc not in countries:
            common.fail('driving side fix for unknown country ' + cc)
        if countries[cc]['side'] == side:
            common.fail('driving side fix for %s, which the data now has right' % cc)
        countries[cc]['side'] = side

    return {cc: c for cc, c in countries.items() if c['side'] or c['plugs'] or cc in DRIVING_SIDE_FIXES}


def generate(data_dir):
    countries = load_countries(data_dir)
    keys = sorted(countries, key=common.alpha_value)
    common.check_sorted_unique([common.alpha_value(k) for k in keys], 'countryTable')

    out = [common.HEADER % os.path.basename(__file__), '#include "knowledge/countrydb_p.h"', '',
           'namespace Orvane {', 'namespace KnowledgeDb {', '', 'const Country countryTable[] = {']
    for cc in keys:
        c = countries[cc]
        side = 'DrivingSide::' + (c['side'] or 'Unknown')
        plugs = ' | '.join('Type' + p for p in c['plugs']) if c['plugs'] else 'Unknown'
        out.append('    {CountryId{"%s"}, %s, %s},' % (cc, side, plugs))
    out += ['};', 'const std::size_t countryTableSize = sizeof(countryTable) / sizeof(countryTable[0]);', '']

    codes = [code for code, _ in UIC_COUNTRY_CODES]
    common.check_sorted_unique(codes, 'uicCountryCodeTable')
    out.append('const UicCountryCodeMapping uicCountryCodeTable[] = {')
    for code, cc in UIC_COUNTRY_CODES:
        if not 10 <= code <= 99:
            common.fail('UIC country code %d is not two digits' % code)
        common.check_alpha(cc, 2, 'UIC country codes')
        out.append('    {%d, CountryId{"%s"}},' % (code, cc))
    out += ['};',
            'const std::size_t uicCountryCodeTableSize = sizeof(uicCountryCodeTable) / sizeof(uicCountryCodeTable[0]);',
            '', '} // namespace KnowledgeDb', '} // namespace Orvane', '']
    return {'countrydb_data.cpp': '\n'.join(out)}


if __name__ == '__main__':
    common.main(generate, __doc__)
