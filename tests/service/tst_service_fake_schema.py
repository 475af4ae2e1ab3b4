#!/usr/bin/env python3
"""The fake hosted service holds exactly the tables and columns of the real schema.

Loads the migrations into a throw-away PostgreSQL 15 cluster, reads the tables and columns
of schema public, asks the fake service for its own (`--print-schema`) and lists every
table or column that only one of the two has. Skipped (exit code 77) when the fake service
executable is not part of the build.

Usage: tst_service_fake_schema.py <migrations folder> <shim.sql> <fake service executable>
"""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgcluster import SKIP, Cluster, pg_bin  # noqa: E402


def compare(real, fake):
    """The differences between two {table: [columns]} maps, as readable lines."""
    problems = []
    for table in sorted(set(real) - set(fake)):
        problems.append(f"table {table} is in the schema but not in the fake service")
    for table in sorted(set(fake) - set(real)):
        problems.append(f"table {table} is in the fake service but not in the schema")
    for table in sorted(set(real) & set(fake)):
        for column in sorted(set(real[table]) - set(fake[table])):
            problems.append(f"column {table}.{column} is in the schema but not in the fake "
                            "service")
        for column in sorted(set(fake[table]) - set(real[table])):
            problems.append(f"column {table}.{column} is in the fake service but not in the "
                            "schema")
    return problems


def self_test():
    """compare() itself reports a missing table and a missing column on either side."""
    got = compare({"a": ["id", "x"], "b": ["id"]}, {"a": ["id", "y"], "c": ["id"]})
    expected = ["table b is in the schema but not in the fake service",
                "table c is in the fake service but not in the schema",
                "column a.x is in the schema but not in the fake service",
                "column a.y is in the fake service but not in the schema"]
    assert got == expected, got
    assert compare({"a": ["id"]}, {"a": ["id"]}) == []


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    migrations, shim, fake_exe = sys.argv[1:]
    self_test()
    if not fake_exe or not os.path.exists(fake_exe):
        print("the fake service executable is not built; nothing to compare")
        return SKIP
    if pg_bin() is None:
        print("FAIL: PostgreSQL 15 server not installed (scripts/install-deps.sh installs it)")
        return 1
    answer = subprocess.run([fake_exe, "--print-schema"], stdout=subprocess.PIPE, text=True,
                            env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), check=True)
    fake = {table: list(columns) for table, columns in json.loads(answer.stdout)["tables"].items()}
    with Cluster() as cluster:
        cluster.prepare_service(shim, migrations)
        rows = cluster.psql("select c.table_name, c.column_name from information_schema.columns c"
                            " join information_schema.tables t on t.table_schema = c.table_schema"
                            " and t.table_name = c.table_name where c.table_schema = 'public' "
                            "and t.table_type = 'BASE TABLE';", user="supabase_admin")
    real = {}
    for table, column in rows:
        real.setdefault(table, []).append(column)
    problems = compare(real, fake)
    for problem in problems:
        print("FAIL: " + problem)
    print(f"{len(real)} tables compared, {len(problems)} differences")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
