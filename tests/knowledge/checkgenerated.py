#!/usr/bin/env python3
"""Runs the knowledge-table generators into a temporary folder and compares with the committed tables."""

import argparse
import filecmp
import os
import subprocess
import sys
import tempfile

GENERATORS = {
    'countrydb.py': ['countrydb_data.cpp'],
    'traindb.py': ['traindb_data.cpp'],
}

parser = argparse.ArgumentParser()
parser.add_argument('--source', required=True)
parser.add_argument('--data', required=True)
args = parser.parse_args()

if not os.path.isdir(args.data):
    print('skipped: no shared data sets at %s' % os.path.normpath(args.data))
    sys.exit(77)

status = 0
with tempfile.TemporaryDirectory() as out:
    for script, files in GENERATORS.items():
        path = os.path.join(args.source, 'tools', 'knowledgedb', script)
        proc = subprocess.run([sys.executable, path, '--data', args.data, '--output', out])
        if proc.returncode != 0:
            print('FAIL: %s exited with %d' % (script, proc.returncode))
            status = 1
            continue
        for name in files:
            committed = os.path.join(args.source, 'src', 'knowledge', name)
            if not filecmp.cmp(os.path.join(out, name), committed, shallow=False):
                print('FAIL: %s differs from what %s generates' % (committed, script))
                status = 1
            else:
                print('ok: %s' % name)
sys.exit(status)
