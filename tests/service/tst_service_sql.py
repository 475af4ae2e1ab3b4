#!/usr/bin/env python3
"""The hosted service's SQL on a real PostgreSQL 15: company isolation, the rights of each
role, triggers and cascades, the remote procedures, storage, and a second run of the
migrations.

Two companies A and B are set up through the sign-up path of the service (a new account
without membership founds a company), their members join through the app metadata the
account function writes, and every row is then written by the members themselves, so
that the company of each row comes from the triggers. Each case runs in its own
transaction as one user (`set local role authenticated` plus the request's claims, the
way the service's API does it) and is rolled back, so cases do not affect each other.

Usage: tst_service_sql.py <service migrations folder> <shim.sql>
"""

import json
import os
import sys
import uuid

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pgcluster import Cluster, SqlError, migration_files, pg_bin  # noqa: E402

# The migration that keeps files, authors and links inside their company.
CLOSED_MIGRATION = "20261216000100_closed.sql"
# The migration that saves documents whole and keeps invoice numbers unique.
DOCUMENTS_MIGRATION = "20261216000200_documents.sql"

NS = uuid.UUID("6f0c2a51-51c8-4a39-9d55-1a3e0b7e7a10")


def ID(name):
    return str(uuid.uuid5(NS, name))


USERS = ["owner_a", "admin_a", "foreman_a", "foreman2_a", "worker_a", "worker2_a", "pending_a",
         "blocked_a", "owner_b", "worker_b", "operator"]
UID = {name: ID("user." + name) for name in USERS}

# Company-bound tables with the id of the row each company seeds, the parent a child row
# points at (None for rows without one) and one plain column to touch in updates.
TABLES = [
    # table, seeded id key, parent column, column to touch
    ("sites", "site", None, "name"),
    ("entries", "entry_w", "site_id", "description"),
    ("entry_shifts", "shift_w", "entry_id", "note"),
    ("entry_photos", "photo_w", "entry_id", "storage_path"),
    ("custom_columns", "column", None, "label"),
    ("employees", "employee", None, "full_name"),
    ("customers", "customer", None, "city"),
    ("offers", "offer", None, "title"),
    ("offer_positions", "offer_pos", "offer_id", "title"),
    ("offer_photos", "offer_photo", "offer_id", "storage_path"),
    ("invoices", "invoice", None, "note"),
    ("invoice_positions", "invoice_pos", "invoice_id", "description"),
    ("materials", "material", None, "name"),
    ("measure_sheets", "sheet", None, "name"),
    ("measure_items", "item", "sheet_id", "label"),
    ("measure_photos", "sheet_photo", "sheet_id", "caption"),
    ("measure_lines", "line", "photo_id", "label"),
    ("receipts", "receipt", None, "title"),
    ("receipt_photos", "receipt_photo", "receipt_id", "storage_path"),
    ("appointments", "appointment", None, "title"),
]


def K(company, key):
    """The id of a seeded row of a company ('a' or 'b')."""
    return ID(f"{company}.{key}")


class Suite:
    def __init__(self, cluster):
        self.db = cluster
        self.failures = []
        self.pending = []
        self.count = 0
        self.company = {}

    # -- running --------------------------------------------------------------------------

    def su(self, sql):
        """As the cluster's superuser (row-level security does not apply)."""
        self.flush()
        return self.db.psql(sql, user="supabase_admin")

    def as_user(self, who, sql, commit=False):
        self.flush()
        if who == "anon":
            head = ("set local role anon;\n"
                    "set local request.jwt.claims = '{\"role\": \"anon\"}';\n")
        else:
            claims = json.dumps({"sub": UID[who], "role": "authenticated"})
            head = ("set local role authenticated;\n"
                    f"set local request.jwt.claims = '{claims}';\n")
        end = "commit;" if commit else "rollback;"
        return self.db.psql("begin;\n" + head + sql + "\n" + end + "\n")

    def check(self, name, who, sql, expect):
        """Queues a case. expect: a list of rows, an int (the one value of the one row), or
        'E<sqlstate>'. Queued cases run together, one transaction each, in one session."""
        self.pending.append((name, who, sql, expect))

    def flush(self):
        if not self.pending:
            return
        cases, self.pending = self.pending, []
        calls = []
        for _name, who, sql, _expect in cases:
            statements = split_statements(sql)
            last = statements[-1].lstrip().lower() if statements else ""
            is_query = last.startswith(("select", "with", "values", "table"))
            if who == "anon":
                role, claims = "anon", {"role": "anon"}
            else:
                role, claims = "authenticated", {"sub": UID[who], "role": "authenticated"}
            array = "array[" + ", ".join(sql_text(x) for x in statements) + "]::text[]"
            calls.append(f"select pg_temp.run_case({sql_text(role)}, "
                         f"{sql_text(json.dumps(claims))}, {array}, {str(is_query).lower()});")
        out = self.db.psql(RUN_CASE + "\n".join(calls) + "\n")
        for (name, who, _sql, expect), line in zip(cases, out):
            self.count += 1
            got = "|".join(line)
            if got.startswith("E"):
                sqlstate, _, message = got[1:].partition(" ")
                if "E" + sqlstate != expect:
                    self.failures.append(f"{name} [{who}]: expected {expect!r}, got "
                                         f"E{sqlstate} {message}")
                continue
            rows = [[text_form(v) for v in row] for row in json.loads(got[1:])]
            if isinstance(expect, int):
                rows = int(rows[0][0]) if len(rows) == 1 and len(rows[0]) == 1 else rows
            if rows != expect:
                self.failures.append(f"{name} [{who}]: expected {expect!r}, got {rows!r}")
        if len(out) != len(cases):
            self.failures.append(f"{len(cases)} cases gave {len(out)} answers")

    def check_su(self, name, sql, expect):
        self.flush()
        self.count += 1
        try:
            rows = self.su(sql)
        except SqlError as e:
            if "E" + e.sqlstate != expect:
                self.failures.append(f"{name}: expected {expect!r}, got E{e.sqlstate} "
                                     f"{e.message}")
            return
        if isinstance(expect, int):
            rows = int(rows[0][0]) if len(rows) == 1 and len(rows[0]) == 1 else rows
        if rows != expect:
            self.failures.append(f"{name}: expected {expect!r}, got {rows!r}")

    # -- fixture --------------------------------------------------------------------------

    def new_account(self, who, app_meta=None, user_meta=None, email=None):
        email = email or f"{who.replace('_', '.')}@example.test"
        self.db.psql(
            "insert into auth.users (id, email, aud, role, raw_app_meta_data, raw_user_meta_data)"
            f" values ('{UID[who]}', '{email}', 'authenticated', 'authenticated',"
            f" '{json.dumps(app_meta or {})}', '{json.dumps(user_meta or {})}');",
            user="supabase_auth_admin")

    def setup(self):
        # Sign-up founds a company; the metadata role is the person's own wish and is ignored.
        for who in ("owner_a", "owner_b", "operator"):
            self.new_account(who, user_meta={"full_name": f" {who} ", "role": "admin"})
        for c in ("a", "b"):
            self.company[c] = self.su(
                f"select company_id from public.profiles where id = '{UID['owner_' + c]}'")[0][0]
        a, b = self.company["a"], self.company["b"]
        self.new_account("foreman_a", {"company_id": a, "role": "foreman"})
        self.new_account("foreman2_a", {"company_id": a, "role": "foreman"})
        self.new_account("worker_a", {"company_id": a, "role": "worker",
                                      "foreman_id": UID["foreman_a"]})
        self.new_account("worker2_a", {"company_id": a, "role": "worker",
                                       "foreman_id": UID["foreman2_a"]})
        self.new_account("admin_a", {"company_id": a, "role": "admin"})
        self.new_account("pending_a", {"company_id": a, "role": "worker"})
        self.new_account("blocked_a", {"company_id": a, "role": "worker"})
        self.new_account("worker_b", {"company_id": b, "role": "worker"})
        self.su(f"""
            update public.profiles set role = 'admin' where id = '{UID['admin_a']}';
            update public.profiles set status = 'pending' where id = '{UID['pending_a']}';
            update public.profiles set status = 'blocked' where id = '{UID['blocked_a']}';
            update public.profiles set is_platform = true, role = 'admin'
              where id = '{UID['operator']}';
            update public.companies set name = 'Alpha Bau', city = 'Wien'
              where id = '{a}';
            update public.companies set name = 'Beta Maler', city = 'Graz' where id = '{b}';
            update public.companies set name = 'Platform' where owner_id = '{UID['operator']}';
        """)
        for c in ("a", "b"):
            self.as_user("owner_" + c, self.seed_by_owner(c), commit=True)
            self.as_user("worker_" + c, self.seed_by_worker(c), commit=True)

    @staticmethod
    def seed_by_owner(c):
        k = lambda key: K(c, key)  # noqa: E731
        return f"""
        insert into sites (id, name, year, month, created_by) values
          ('{k('site')}', 'Hauptstrasse 1', 2027, 1, auth.uid());
        insert into employees (id, full_name, email) values
          ('{k('employee')}', 'Ann Muster', ' Ann@Example.Test ');
        insert into entries (id, site_id, work_date, description, created_by, created_by_name)
          values ('{k('entry_o')}', '{k('site')}', '2027-01-04', 'owner entry', auth.uid(), 'O');
        insert into entry_shifts (id, entry_id, employee_id, worker_name, start_minutes,
                                  end_minutes, break_minutes, position)
          values ('{k('shift_o')}', '{k('entry_o')}', '{k('employee')}', 'Ann Muster', 480,
                  1020, 30, 0);
        insert into custom_columns (id, label, type, sort_index) values
          ('{k('column')}', 'Material', 'text', 0);
        insert into customers (id, kind, company_name, first_name, last_name, city) values
          ('{k('customer')}', 'organisation', ' Acme ', 'Eva', 'Berg', 'Linz');
        insert into offers (id, year, month, offer_date, number, title, price, customer_id)
          values ('{k('offer')}', 2027, 1, '2027-01-04', 'AN-1', 'Haus', 4850,
                  '{k('customer')}');
        insert into offer_positions (id, offer_id, title, position) values
          ('{k('offer_pos')}', '{k('offer')}', 'Malen', 0);
        insert into offer_photos (id, offer_id, storage_path) values
          ('{k('offer_photo')}', '{k('offer')}', '{k('offer')}/{k('offer_photo')}.jpg');
        insert into invoices (id, number, customer_id, status, invoice_date) values
          ('{k('invoice')}', '2027-0001', '{k('customer')}', 'sent', '2027-01-06');
        insert into invoice_positions (id, invoice_id, position, description, quantity,
                                       unit_price, vat_rate) values
          ('{k('invoice_pos')}', '{k('invoice')}', 0, 'Wand', 240, 18.50, 20),
          ('{ID(c + '.invoice_pos2')}', '{k('invoice')}', 1, 'Pauschal', 1, 850, 20);
        insert into materials (id, name, unit, unit_price) values
          ('{k('material')}', 'Farbe', 'l', 4.20);
        insert into measure_sheets (id, year, month, name) values
          ('{k('sheet')}', 2027, 1, 'Fassade');
        insert into measure_items (id, sheet_id, label, length_m, height_m, position) values
          ('{k('item')}', '{k('sheet')}', 'Nordwand', 12.5, 8, 0);
        insert into measure_photos (id, sheet_id, storage_path) values
          ('{k('sheet_photo')}', '{k('sheet')}', '{k('sheet')}/{k('sheet_photo')}.jpg');
        insert into measure_lines (id, photo_id, x1, y1, x2, y2, label) values
          ('{k('line')}', '{k('sheet_photo')}', 0.1, 0.1, 0.9, 0.1, '3.5 m');
        insert into receipts (id, kind, title, receipt_date, gross) values
          ('{k('receipt')}', 'expense', 'Farbe', '2027-02-03', 184.9);
        insert into receipt_photos (id, receipt_id, storage_path) values
          ('{k('receipt_photo')}', '{k('receipt')}', '{k('receipt')}/{k('receipt_photo')}.jpg');
        insert into appointments (id, day, title, site_id, customer_id) values
          ('{k('appointment')}', '2027-01-05', 'Lieferung', '{k('site')}', '{k('customer')}');
        insert into report_schedules (enabled, send_day, send_hour, recipient) values
          (true, 3, 7, 'office@example.test');
        insert into storage.objects (bucket_id, name) values
          ('company', (select id from companies) || '/logo.jpg'),
          ('offer-photos', '{k('offer')}/{k('offer_photo')}.jpg'),
          ('measure-photos', '{k('sheet')}/{k('sheet_photo')}.jpg'),
          ('receipt-photos', '{k('receipt')}/{k('receipt_photo')}.jpg');
        """

    @staticmethod
    def seed_by_worker(c):
        k = lambda key: K(c, key)  # noqa: E731
        return f"""
        insert into entries (id, site_id, work_date, description, created_by, created_by_name)
          values ('{k('entry_w')}', '{k('site')}', '2027-01-05', 'worker entry', auth.uid(),
                  'W');
        insert into entry_shifts (id, entry_id, worker_name, start_minutes, end_minutes,
                                  break_minutes, position)
          values ('{k('shift_w')}', '{k('entry_w')}', 'Ben', 1320, 360, 30, 0);
        insert into entry_photos (id, entry_id, storage_path) values
          ('{k('photo_w')}', '{k('entry_w')}', '{k('entry_w')}/{k('photo_w')}.jpg');
        insert into storage.objects (bucket_id, name) values
          ('entry-photos', '{k('entry_w')}/{k('photo_w')}.jpg');
        """

    # -- cases ----------------------------------------------------------------------------

    def test_fixture(self):
        """Every seeded row landed in its writer's company."""
        for table, key, _parent, _col in TABLES:
            for c in ("a", "b"):
                self.check_su(f"seeded {table} of {c}",
                              f"select company_id from public.{table} where id = '{K(c, key)}'",
                              [[self.company[c]]])

    def test_isolation(self):
        a = self.company["a"]
        seeded = dict(self.su(" union all ".join(
            f"select '{table}', to_jsonb(t)::text from public.{table} t "
            f"where id = '{K('a', key)}'" for table, key, *_ in TABLES) + ";"))
        for table, key, parent, col in TABLES:
            mine, theirs = K("b", key), K("a", key)
            row_a = seeded[table]
            stolen = json.loads(row_a)
            stolen["id"] = ID(f"stolen.{table}")
            copy = json.loads(row_a)
            copy["id"] = ID(f"copy.{table}")
            copy["company_id"] = self.company["b"]
            taken = json.loads(row_a)
            taken["company_id"] = self.company["b"]

            def insert(row, conflict=""):
                return (f"insert into {table} select * from jsonb_populate_record("
                        f"null::public.{table}, '{json.dumps(row)}'::jsonb) {conflict};")

            for who in ("owner_b", "worker_b"):
                self.check(f"{table}: other company's row unseen", who,
                           f"select count(*) from {table} where id = '{theirs}';", 0)
                self.check(f"{table}: own row seen", who,
                           f"select count(*) from {table} where id = '{mine}';", 1)
                self.check(f"{table}: only own company", who,
                           f"select count(*) from {table} where company_id <> "
                           f"'{self.company['b']}';", 0)
            self.check(f"{table}: update of other company's row touches nothing", "owner_b",
                       f"with x as (update {table} set {col} = {col} where id = '{theirs}' "
                       "returning 1) select count(*) from x;", 0)
            self.check(f"{table}: delete of other company's row removes nothing", "owner_b",
                       f"with x as (delete from {table} where id = '{theirs}' returning 1) "
                       "select count(*) from x;", 0)
            self.check(f"{table}: insert into other company refused", "owner_b",
                       insert(stolen), "E42501")
            self.check(f"{table}: upsert over other company's id refused", "owner_b",
                       insert(taken, f"on conflict (id) do update set {col} = excluded.{col}"),
                       "E42501")
            self.check(f"{table}: moving own row into other company refused", "owner_b",
                       f"update {table} set company_id = '{a}' where id = '{mine}';", "E42501")
            if parent:
                self.check(f"{table}: own row under other company's parent refused", "owner_b",
                           insert(copy), "E23503")
                # A photo row moves with its file's path, so that the path stays in its
                # parent's folder and only the parent link is refused.
                other = json.loads(row_a)[parent]
                moved_path = (f", storage_path = '{other}/{mine}.jpg'"
                              if table.endswith("_photos") else "")
                self.check(f"{table}: re-parenting own row to other company's parent refused",
                           "owner_b",
                           f"update {table} set {parent} = '{other}'{moved_path} "
                           f"where id = '{mine}';", "E23503")

        # Links between rows never cross companies either.
        links = [
            ("appointments", "customer_id", "customer"), ("appointments", "site_id", "site"),
            ("invoices", "customer_id", "customer"), ("offers", "customer_id", "customer"),
            ("entry_shifts", "employee_id", "employee"),
        ]
        for table, column, target in links:
            key = next(k for t, k, _p, _c in TABLES if t == table)
            self.check(f"{table}.{column}: link to other company's row refused", "owner_b",
                       f"update {table} set {column} = '{K('a', target)}' "
                       f"where id = '{K('b', key)}';", "E23503")

        # Embedded reads (what the API builds for select=...,customers(display_name)) only
        # ever reach the caller's rows.
        self.check("embedded invoice customers stay in company", "owner_b",
                   "select count(*) from invoices i join customers c on c.id = i.customer_id "
                   f"where c.company_id <> '{self.company['b']}';", 0)
        self.check("embedded entry shifts stay in company", "worker_b",
                   "select count(*) from entries e join entry_shifts s on s.entry_id = e.id;", 2)

        # Companies and profiles.
        for who in ("owner_b", "worker_b"):
            self.check("companies: only own company", who,
                       "select count(*) from companies;", 1)
            self.check("profiles: only own company", who,
                       f"select count(*) from profiles where company_id <> '{self.company['b']}';",
                       0)
        self.check("companies: other company not updatable", "owner_b",
                   f"with x as (update companies set name = 'x' where id = '{a}' returning 1) "
                   "select count(*) from x;", 0)
        self.check("profiles: other company's member not blockable", "owner_b",
                   f"with x as (update profiles set status = 'blocked' "
                   f"where id = '{UID['worker_a']}' returning 1) select count(*) from x;", 0)
        self.check("report_schedules: other company's schedule unseen", "owner_b",
                   f"select count(*) from report_schedules where company_id = '{a}';", 0)
        self.check("report_schedules: no schedule for another company", "owner_b",
                   f"insert into report_schedules (company_id, enabled) values ('{a}', true) "
                   "on conflict (company_id) do update set enabled = excluded.enabled;", "E42501")

    def test_roles(self):
        a = self.company["a"]
        k = lambda key: K("a", key)  # noqa: E731
        n_entries = "select count(*) from entries;"
        count = lambda sql: f"with x as ({sql} returning 1) select count(*) from x;"  # noqa
        cases = [
            # Workers: read the company, write their own entries, run nothing.
            ("worker reads every entry", "worker_a", n_entries, 2),
            ("worker edits his entry", "worker_a",
             count(f"update entries set description = 'x' where id = '{k('entry_w')}'"), 1),
            ("worker cannot edit another's entry", "worker_a",
             count(f"update entries set description = 'x' where id = '{k('entry_o')}'"), 0),
            ("worker cannot delete another's entry", "worker_a",
             count(f"delete from entries where id = '{k('entry_o')}'"), 0),
            ("worker deletes his entry", "worker_a",
             count(f"delete from entries where id = '{k('entry_w')}'"), 1),
            ("worker writes entries only as himself", "worker_a",
             f"insert into entries (id, site_id, work_date, created_by) values "
             f"('{ID('w.forged')}', '{k('site')}', '2027-01-09', '{UID['foreman_a']}'); "
             f"select count(*) from entries where created_by = '{UID['foreman_a']}';", 0),
            ("worker's new entry is his", "worker_a",
             f"insert into entries (id, site_id, work_date) values "
             f"('{ID('w.new')}', '{k('site')}', '2027-01-09'); "
             f"select created_by from entries where id = '{ID('w.new')}';",
             [[UID["worker_a"]]]),
            ("worker adds shifts to his entry", "worker_a",
             f"insert into entry_shifts (id, entry_id, worker_name) values "
             f"('{ID('w.s1')}', '{k('entry_w')}', 'Ben'); select count(*) from entry_shifts "
             f"where entry_id = '{k('entry_w')}';", 2),
            ("worker cannot add shifts to another's entry", "worker_a",
             f"insert into entry_shifts (id, entry_id, worker_name) values "
             f"('{ID('w.s2')}', '{k('entry_o')}', 'Ben');", "E42501"),
            ("worker cannot change another's shifts", "worker_a",
             count(f"update entry_shifts set note = 'x' where id = '{k('shift_o')}'"), 0),
            ("worker cannot move his shift under another's entry", "worker_a",
             f"update entry_shifts set entry_id = '{k('entry_o')}' where id = '{k('shift_w')}';",
             "E42501"),
            ("second worker cannot edit the first one's entry", "worker2_a",
             count(f"update entries set description = 'x' where id = '{k('entry_w')}'"), 0),
            ("worker opens a site", "worker_a",
             f"insert into sites (id, name, year, month) values "
             f"('{ID('w.site')}', 'Neu', 2027, 2); select count(*) from sites;", 2),
            ("worker cannot rename a site", "worker_a",
             count(f"update sites set name = 'x' where id = '{k('site')}'"), 0),
            ("worker cannot delete a site", "worker_a",
             count(f"delete from sites where id = '{k('site')}'"), 0),
            ("worker cannot add columns", "worker_a",
             f"insert into custom_columns (id, label) values ('{ID('w.col')}', 'x');", "E42501"),
            ("worker cannot add employees", "worker_a",
             f"insert into employees (id, full_name) values ('{ID('w.emp')}', 'x');", "E42501"),
            ("worker reads employees", "worker_a", "select count(*) from employees;", 1),
            ("worker cannot approve or block", "worker_a",
             count(f"update profiles set status = 'active' where id = '{UID['pending_a']}'"), 0),
            ("worker cannot edit the company", "worker_a",
             count(f"update companies set name = 'x' where id = '{a}'"), 0),
            ("worker cannot keep the report schedule", "worker_a",
             count("update report_schedules set enabled = false"), 0),
            ("worker keeps customers", "worker_a",
             f"insert into customers (id, first_name) values ('{ID('w.cust')}', 'Kurt'); "
             "select count(*) from customers;", 2),
            ("worker reads his profile and his colleagues", "worker_a",
             "select count(*) from profiles;", 8),
            # Pending and blocked members: nothing but their own profile.
            *[(f"{who} sees only his profile", who,
               "select (select count(*) from profiles) || ',' || (select count(*) from entries)"
               " || ',' || (select count(*) from companies) || ',' || "
               "(select count(*) from customers) || ',' || (select count(*) from employees);",
               [["1,0,0,0,0"]]) for who in ("pending_a", "blocked_a")],
            *[(f"{who} writes nothing", who,
               f"insert into customers (id, first_name) values ('{ID(who + '.c')}', 'x');",
               "E42501") for who in ("pending_a", "blocked_a")],
            ("blocked member cannot unblock himself", "blocked_a",
             count(f"update profiles set status = 'active' where id = '{UID['blocked_a']}'"), 0),
            # Signed out: nothing at all.
            ("anon reads nothing", "anon", "select count(*) from entries;", "E42501"),
            ("anon cannot call procedures", "anon", "select platform_overview();", "E42501"),
            # Foremen: their crew's status, the sites, columns and entries; no roles.
            ("foreman approves his crew", "foreman_a",
             count(f"update profiles set status = 'blocked' where id = '{UID['worker_a']}'"), 1),
            ("foreman cannot block another crew", "foreman_a",
             count(f"update profiles set status = 'blocked' where id = '{UID['worker2_a']}'"), 0),
            ("foreman cannot block the owner", "foreman_a",
             count(f"update profiles set status = 'blocked' where id = '{UID['owner_a']}'"), 0),
            ("foreman edits a worker's entry", "foreman_a",
             count(f"update entries set description = 'x' where id = '{k('entry_w')}'"), 1),
            ("foreman renames a site", "foreman_a",
             count(f"update sites set name = 'x' where id = '{k('site')}'"), 1),
            ("foreman who is no owner cannot edit the company", "foreman_a",
             count(f"update companies set name = 'x' where id = '{a}'"), 0),
            # Owner and administrator.
            ("owner approves anyone of the company", "owner_a",
             count(f"update profiles set status = 'active' where id = '{UID['pending_a']}'"), 1),
            ("owner cannot change his own status", "owner_a",
             count(f"update profiles set status = 'blocked' where id = '{UID['owner_a']}'"), 0),
            ("owner edits the company profile", "owner_a",
             count(f"update companies set name = 'Alpha', setup_done = true where id = '{a}'"), 1),
            ("nobody hands the company to someone else", "owner_a",
             f"update companies set owner_id = '{UID['worker_a']}' where id = '{a}';", "E42501"),
            ("nobody switches a company on by table", "owner_a",
             f"update companies set is_active = true where id = '{a}';", "E42501"),
            ("nobody changes roles by table", "owner_a",
             f"update profiles set role = 'admin' where id = '{UID['worker_a']}';", "E42501"),
            ("nobody makes himself a platform operator", "owner_a",
             f"update profiles set is_platform = true where id = '{UID['owner_a']}';", "E42501"),
            ("nobody moves a member to another company", "owner_a",
             f"update profiles set company_id = '{self.company['b']}' "
             f"where id = '{UID['worker_a']}';", "E42501"),
            ("nobody creates profiles", "owner_a",
             f"insert into profiles (id, company_id) values ('{UID['worker_b']}', '{a}');",
             "E42501"),
            ("nobody creates companies", "owner_a",
             "insert into companies (name) values ('x');", "E42501"),
            ("administrator edits the company", "admin_a",
             count(f"update companies set city = 'Linz' where id = '{a}'"), 1),
            ("administrator keeps the report schedule", "admin_a",
             count("update report_schedules set send_day = 5"), 1),
            ("report schedule day stays in range", "owner_a",
             "update report_schedules set send_day = 29;", "E23514"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

    def test_triggers(self):
        # customers.display_name, for each kind and name combination.
        display = [
            ("organisation", " Acme ", "Eva", "Berg", "Acme"),
            ("organisation", "  ", " Eva ", " Berg ", "Eva Berg"),
            ("person", "Acme", "Eva", "Berg", "Eva Berg"),
            ("person", "", "", "Berg", "Berg"),
            ("organisation", None, None, None, ""),
        ]
        for i, (kind, company, first, last, expected) in enumerate(display):
            q = lambda v: "null" if v is None else f"'{v}'"  # noqa: E731
            self.check(f"display_name of {kind} {company!r} {first!r} {last!r}", "worker_a",
                       f"insert into customers (id, kind, company_name, first_name, last_name) "
                       f"values ('{ID(f'dn{i}')}', '{kind}', {q(company)}, {q(first)}, "
                       f"{q(last)}); select display_name from customers "
                       f"where id = '{ID(f'dn{i}')}';", [[expected]])
        self.check("display_name follows an edit and ignores a written value", "owner_a",
                   f"update customers set kind = 'person', display_name = 'forged' "
                   f"where id = '{K('a', 'customer')}'; select display_name from customers "
                   f"where id = '{K('a', 'customer')}';", [["Eva Berg"]])

        # year and month of dated rows.
        months = [
            ("invoices from their date", "owner_a",
             f"select year || '-' || month from invoices where id = '{K('a', 'invoice')}';",
             [["2027-1"]]),
            ("invoices follow a new date and ignore sent values", "owner_a",
             f"update invoices set invoice_date = '2026-12-31', year = 1999, month = 5 "
             f"where id = '{K('a', 'invoice')}'; select year || '-' || month from invoices "
             f"where id = '{K('a', 'invoice')}';", [["2026-12"]]),
            ("receipts from their date", "owner_a",
             f"select year || '-' || month from receipts where id = '{K('a', 'receipt')}';",
             [["2027-2"]]),
            ("offers keep the month they are filed in", "owner_a",
             f"update offers set offer_date = '2027-03-01' where id = '{K('a', 'offer')}'; "
             f"select year || '-' || month from offers where id = '{K('a', 'offer')}';",
             [["2027-1"]]),
            ("offers without a month take their date's", "owner_a",
             f"insert into offers (id, year, month, offer_date) values ('{ID('o.nomonth')}',"
             f" null, null, '2027-04-09'); select year || '-' || month from offers "
             f"where id = '{ID('o.nomonth')}';", [["2027-4"]]),
        ]
        for name, who, sql, expect in months:
            self.check(name, who, sql, expect)

        # Author, company and time stamps.
        self.check("the author stays when another member saves the entry", "foreman_a",
                   f"update entries set created_by = auth.uid(), description = 'y' "
                   f"where id = '{K('a', 'entry_w')}'; select created_by from entries "
                   f"where id = '{K('a', 'entry_w')}';", [[UID["worker_a"]]])
        self.check("updated_at moves on save", "owner_a",
                   f"update materials set updated_at = '2000-01-01', name = 'x' "
                   f"where id = '{K('a', 'material')}'; select updated_at > '2001-01-01' "
                   f"from materials where id = '{K('a', 'material')}';", [["t"]])
        self.check("materials get an id from the service", "worker_a",
                   "insert into materials (name) values ('Kleber'); "
                   "select count(*) from materials where name = 'Kleber' and id is not null;", 1)
        self.check("e-mail addresses are trimmed and lower-cased", "owner_a",
                   f"select email from employees where id = '{K('a', 'employee')}';",
                   [["ann@example.test"]])
        self.check_su("sign-up trims the name and ignores a wished role",
                      f"select full_name || ',' || role || ',' || status from public.profiles "
                      f"where id = '{UID['owner_a']}';", [["owner_a,foreman,active"]])
        self.check_su("sign-up makes the person the owner of a new company",
                      f"select count(*) from public.companies where owner_id = '{UID['owner_a']}'"
                      f" and id = '{self.company['a']}';", 1)
        self.check_su("a member added as administrator becomes a worker",
                      "begin; insert into auth.users (id, email, raw_app_meta_data) values "
                      f"('{ID('late')}', 'Late@Example.Test', '{{\"company_id\": "
                      f"\"{self.company['a']}\", \"role\": \"admin\"}}'); "
                      "select role || ',' || status || ',' || email || ',' || "
                      f"(company_id = '{self.company['a']}') from public.profiles "
                      f"where id = '{ID('late')}'; rollback;",
                      [["worker,active,late@example.test,true"]])
        self.check_su("a member of an unknown company gets no account",
                      "begin; insert into auth.users (id, raw_app_meta_data) values "
                      f"('{ID('lost')}', '{{\"company_id\": \"{ID('nowhere')}\"}}'); "
                      "rollback;", "E23503")

        # Cascades: a parent takes its children with it, links to it are cleared.
        cascades = [
            ("deleting an entry removes its shifts and photo rows", "owner_a",
             f"delete from entries where id = '{K('a', 'entry_w')}'; select "
             f"(select count(*) from entry_shifts where entry_id = '{K('a', 'entry_w')}') + "
             f"(select count(*) from entry_photos where entry_id = '{K('a', 'entry_w')}');", 0),
            ("deleting a site removes its entries and unlinks appointments", "owner_a",
             f"delete from sites where id = '{K('a', 'site')}'; select "
             "(select count(*) from entries) || ',' || (select count(*) from entry_shifts) "
             f"|| ',' || (select count(*) from appointments where site_id is null);",
             [["0,0,1"]]),
            ("deleting an offer removes its positions and photo rows", "owner_a",
             f"delete from offers where id = '{K('a', 'offer')}'; select "
             "(select count(*) from offer_positions) + (select count(*) from offer_photos);", 0),
            ("deleting an invoice removes its positions", "owner_a",
             f"delete from invoices where id = '{K('a', 'invoice')}'; "
             "select count(*) from invoice_positions;", 0),
            ("deleting a measure sheet removes items, photos and lines", "owner_a",
             f"delete from measure_sheets where id = '{K('a', 'sheet')}'; select "
             "(select count(*) from measure_items) + (select count(*) from measure_photos) + "
             "(select count(*) from measure_lines);", 0),
            ("deleting a receipt removes its photo rows", "owner_a",
             f"delete from receipts where id = '{K('a', 'receipt')}'; "
             "select count(*) from receipt_photos;", 0),
            ("deleting a customer unlinks invoices, offers and appointments", "owner_a",
             f"delete from customers where id = '{K('a', 'customer')}'; select "
             "(select count(*) from invoices where customer_id is null) || ',' || "
             "(select count(*) from offers where customer_id is null) || ',' || "
             "(select count(*) from appointments where customer_id is null);", [["1,1,1"]]),
            ("deleting an employee unlinks shifts", "owner_a",
             f"delete from employees where id = '{K('a', 'employee')}'; select count(*) "
             f"from entry_shifts where id = '{K('a', 'shift_o')}' and employee_id is null;", 1),
        ]
        for name, who, sql, expect in cascades:
            self.check(name, who, sql, expect)
        self.check_su("removing an account removes its profile and unlinks its crew",
                      f"begin; delete from auth.users where id = '{UID['foreman_a']}'; select "
                      f"(select count(*) from public.profiles where id = '{UID['foreman_a']}') "
                      f"|| ',' || (select count(*) from public.profiles where id = "
                      f"'{UID['worker_a']}' and foreman_id is null) || ',' || (select count(*) "
                      f"from public.entries where created_by is null); rollback;", [["0,1,0"]])

    def test_procedures(self):
        a, b = self.company["a"], self.company["b"]
        role = lambda target, r: (  # noqa: E731
            f"select set_company_member_role({sql_text(target)}, {sql_text(r)}); "
            f"select role from profiles where id = {sql_text(target)};")
        w = UID["worker_a"]
        cases = [
            ("owner makes a worker foreman", "owner_a", role(w, "foreman"), [["foreman"]]),
            ("administrator makes a foreman worker", "admin_a", role(UID["foreman_a"], "worker"),
             [["worker"]]),
            ("operator viewing the company changes roles", "operator",
             f"select set_admin_company_view('{a}'); " + role(w, "foreman"),
             [["foreman"]]),
            ("no role change for oneself", "owner_a", role(UID["owner_a"], "worker"), "E42501"),
            ("no role change for an administrator", "owner_a", role(UID["admin_a"], "worker"),
             "E42501"),
            ("nobody is made administrator", "owner_a", role(w, "admin"), "E22023"),
            ("unknown role name", "owner_a", role(w, "boss"), "E22023"),
            ("missing role", "owner_a", f"select set_company_member_role('{w}', null);",
             "E22004"),
            ("role argument left out", "owner_a",
             f"select set_company_member_role(target_user => '{w}');", "E42883"),
            ("wrong-typed flag", "operator", f"select set_company_active('{a}', 'maybe');",
             "E22P02"),
            ("wrong-typed member id", "owner_a",
             "select set_company_member_role('not-an-id', 'worker');", "E22P02"),
            ("member of another company", "owner_a", role(UID["worker_b"], "foreman"), "EP0002"),
            ("unknown member", "owner_a", role(ID("nobody"), "foreman"), "EP0002"),
            ("foreman may not change roles", "foreman_a", role(w, "foreman"), "E42501"),
            ("worker may not change roles", "worker_a", role(UID["worker2_a"], "foreman"),
             "E42501"),
            ("pending member may not change roles", "pending_a", role(w, "foreman"), "E42501"),
            ("operator outside the company may not change roles", "operator",
             role(w, "foreman"), "EP0002"),
            # The platform console: operators only.
            *[(f"{proc} refused for {who}", who, f"select {proc};", "E42501")
              for proc in ("platform_overview()", "platform_companies()", "platform_people()",
                           f"platform_company_detail('{a}')",
                           f"set_company_active('{a}', false)",
                           f"set_person_status('{w}', 'blocked')",
                           f"set_admin_company_view('{a}')", f"switch_company('{a}')",
                           "set_admin_company_view(null)", f"platform_delete_company('{b}')")
              for who in ("owner_a", "admin_a", "worker_a")],
            ("admin_viewing_company tells a member nothing", "owner_a",
             "select count(*) from admin_viewing_company();", 0),
            ("overview", "operator",
             "select platform_overview()::jsonb - 'people' - 'pending_people';",
             [['{"entries": 4, "invoiced": 12696.00, "companies": 3, '
               '"active_companies": 3}']]),
            ("overview counts people and pending people", "operator",
             "select platform_overview()->>'people', platform_overview()->>'pending_people';",
             [["10", "1"]]),
            ("company list", "operator",
             "select name, is_active, city, owner_name, owner_email, people, sites, entries, "
             "invoices from platform_companies() order by name;",
             [["Alpha Bau", "t", "Wien", "owner_a", "owner.a@example.test", "8", "1", "2", "1"],
              ["Beta Maler", "t", "Graz", "owner_b", "owner.b@example.test", "2", "1", "2", "1"],
              ["Platform", "t", "", "operator", "operator@example.test", "1", "0", "0", "0"]]),
            ("people list", "operator",
             f"select full_name, email, role, status, company_name from platform_people() "
             f"where id in ('{UID['pending_a']}', '{UID['worker_b']}') order by email;",
             [["", "pending.a@example.test", "worker", "pending", "Alpha Bau"],
              ["", "worker.b@example.test", "worker", "active", "Beta Maler"]]),
            ("company detail", "operator",
             f"select d->>'name', d->>'owner_email', d->>'people', d->>'foremen', d->>'sites', "
             f"d->>'entries', d->>'invoices', d->>'minutes', json_array_length(d->'crew'), "
             f"d->'site_list'->0->>'minutes' from platform_company_detail('{a}') d;",
             [["Alpha Bau", "owner.a@example.test", "8", "3", "1", "2", "1", "960", "8",
               "960"]]),
            ("crew minutes come from the linked employee", "operator",
             f"select set_admin_company_view('{a}'); "
             f"update employees set user_id = '{UID['owner_a']}' "
             f"where id = '{K('a', 'employee')}'; select c->>'minutes' from "
             f"json_array_elements(platform_company_detail('{a}')->'crew') c "
             f"where c->>'email' = 'owner.a@example.test';", [["510"]]),
            ("detail of an unknown company is empty", "operator",
             f"select platform_company_detail('{ID('nothing')}') is null;", [["t"]]),
            ("unknown company cannot be switched", "operator",
             f"select set_company_active('{ID('nothing')}', true);", "EP0002"),
            ("missing flag", "operator", f"select set_company_active('{b}', null);", "E22004"),
            ("person status", "operator",
             f"select set_person_status('{UID['worker_b']}', 'blocked'); select status from "
             f"platform_people() where id = '{UID['worker_b']}';", [["blocked"]]),
            ("unknown status", "operator", f"select set_person_status('{w}', 'gone');",
             "E22023"),
            ("unknown person", "operator",
             f"select set_person_status('{ID('nobody')}', 'active');", "EP0002"),
            ("operator does not block himself", "operator",
             f"select set_person_status('{UID['operator']}', 'blocked');", "E42501"),
            ("not viewing at first", "operator",
             "select count(*) from admin_viewing_company();", 0),
            ("viewing a company", "operator",
             f"select set_admin_company_view('{a}'); select company_name from "
             "admin_viewing_company();", [["Alpha Bau"]]),
            ("viewing scopes every company-bound read", "operator",
             f"select switch_company('{b}'); select (select count(*) from entries) || ',' || "
             f"(select count(*) from entries where company_id = '{b}') || ',' || "
             "(select name from companies);", [["2,2,Beta Maler"]]),
            ("viewing scopes writes", "operator",
             f"select switch_company('{b}'); insert into customers (id, first_name) values "
             f"('{ID('op.cust')}', 'Olga'); select company_id from customers "
             f"where id = '{ID('op.cust')}';", [[b]]),
            ("closing the view returns to the own company", "operator",
             f"select switch_company('{b}'); select set_admin_company_view(null); "
             "select (select count(*) from admin_viewing_company()) || ',' || "
             "(select count(*) from entries) || ',' || (select name from companies);",
             [["0,0,Platform"]]),
            ("viewing an unknown company", "operator",
             f"select set_admin_company_view('{ID('nothing')}');", "EP0002"),
            ("switching to nothing", "operator", "select switch_company(null);", "E22004"),
            ("deleting an unknown company", "operator",
             f"select platform_delete_company('{ID('nothing')}');", "EP0002"),
            ("the operator's own company stays", "operator",
             "select platform_delete_company((select id from companies));", "E42501"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

        # State changes that other users must see: committed, checked, then undone.
        self.as_user("operator", f"select set_company_active('{b}', false);", commit=True)
        self.check("members of a switched-off company see nothing", "owner_b",
                   "select (select count(*) from entries) || ',' || "
                   "(select count(*) from companies) || ',' || (select count(*) from profiles);",
                   [["0,0,1"]])
        self.check("members of a switched-off company write nothing", "worker_b",
                   f"insert into customers (id) values ('{ID('off.c')}');", "E42501")
        self.as_user("operator", f"select set_company_active('{b}', true);", commit=True)
        self.check("switched on again", "owner_b", "select count(*) from entries;", 2)

        self.as_user("operator", f"select set_person_status('{UID['worker_b']}', 'blocked');",
                     commit=True)
        self.check("a blocked person sees nothing", "worker_b",
                   "select count(*) from entries;", 0)
        self.as_user("operator", f"select set_person_status('{UID['worker_b']}', 'active');",
                     commit=True)

        self.as_user("operator", f"select set_admin_company_view('{a}');", commit=True)
        self.check("the view lasts across requests", "operator",
                   "select company_name from admin_viewing_company();", [["Alpha Bau"]])
        self.as_user("operator", "select set_admin_company_view(null);", commit=True)

        self.check("deleting a company", "operator",
                   f"select platform_delete_company('{b}'); select "
                   "(select count(*) from platform_companies()) || ',' || "
                   "(select count(*) from platform_people() where company_name = 'Beta Maler');",
                   [["2,0"]])
        self.check_su("a deleted company takes all its rows",
                      f"begin; set local role postgres; "
                      f"set local request.jwt.claims = '{{\"sub\": \"{UID['operator']}\"}}'; "
                      f"select platform_delete_company('{b}'); select " +
                      " + ".join(f"(select count(*) from public.{t} where company_id = '{b}')"
                                 for t, *_ in TABLES) +
                      f" + (select count(*) from public.report_schedules where company_id = "
                      f"'{b}') + (select count(*) from public.profiles where id = "
                      f"'{UID['owner_b']}' and is_active); rollback;", [["0"]])

    def test_storage(self):
        a = self.company["a"]
        k = lambda key: K("a", key)  # noqa: E731
        put = lambda bucket, name: (  # noqa: E731
            f"insert into storage.objects (bucket_id, name) values ('{bucket}', '{name}');"
            " select 1;")
        count = lambda sql: f"with x as ({sql} returning 1) select count(*) from x;"  # noqa
        cases = [
            ("members read their company's objects", "worker_a",
             "select count(*) from storage.objects;", 5),
            ("other companies' objects are unseen", "owner_b",
             f"select count(*) from storage.objects where name like '{a}/%' or name like "
             f"'{k('entry_w')}/%';", 0),
            ("pending members read no objects", "pending_a",
             "select count(*) from storage.objects;", 0),
            ("worker adds photos to his entry", "worker_a",
             put("entry-photos", f"{k('entry_w')}/new.jpg"), 1),
            ("worker adds no photos to another's entry", "worker_a",
             put("entry-photos", f"{k('entry_o')}/new.jpg"), "E42501"),
            ("foreman adds photos to any entry", "foreman_a",
             put("entry-photos", f"{k('entry_w')}/new.jpg"), 1),
            ("no photos for another company's entry", "owner_b",
             put("entry-photos", f"{k('entry_w')}/new.jpg"), "E42501"),
            ("no photos for another company's receipt", "owner_b",
             put("receipt-photos", f"{k('receipt')}/new.jpg"), "E42501"),
            ("photos for own offers", "worker_a", put("offer-photos", f"{k('offer')}/n.jpg"), 1),
            ("no object outside a row", "owner_a",
             put("entry-photos", f"{ID('no.row')}/new.jpg"), "E42501"),
            ("no object under a path that names no row", "owner_a",
             put("offer-photos", "../x/new.jpg"), "E42501"),
            ("photo of one kind under another kind's row", "owner_a",
             put("offer-photos", f"{k('receipt')}/n.jpg"), "E42501"),
            ("owner replaces the logo", "owner_a", put("company", f"{a}/logo2.jpg"), 1),
            ("worker does not change the logo", "worker_a",
             put("company", f"{a}/logo2.jpg"), "E42501"),
            ("no logo for another company", "owner_b", put("company", f"{a}/logo2.jpg"),
             "E42501"),
            ("other company's photo not removable", "owner_b",
             count(f"delete from storage.objects where name like '{k('entry_w')}/%'"), 0),
            ("worker removes his entry's photo", "worker_a",
             count(f"delete from storage.objects where name like '{k('entry_w')}/%'"), 1),
            ("worker does not remove the logo", "worker_a",
             count("delete from storage.objects where bucket_id = 'company'"), 0),
            ("other buckets are not ours to open", "owner_a",
             put("elsewhere", f"{a}/x.jpg"), "E42501"),
        ]
        self.su("insert into storage.buckets (id, name) values ('elsewhere', 'elsewhere') "
                "on conflict do nothing;")
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)
        self.check_su("buckets", "select string_agg(id || ':' || public, ',' order by id) "
                      "from storage.buckets where id <> 'elsewhere';",
                      [["company:false,entry-photos:false,invoice-documents:false,"
                        "measure-photos:false,offer-photos:false,receipt-photos:false"]])

    def test_schema(self):
        """Change notifications cover every table; every filter and order the application
        sends has an index that starts with the company scope."""
        tables = [t for t, *_ in TABLES] + ["companies", "profiles", "report_schedules"]
        self.check_su("every table is in the realtime publication",
                      "select string_agg(tablename, ',' order by tablename) from "
                      "pg_publication_tables where pubname = 'supabase_realtime';",
                      [[",".join(sorted(tables))]])
        self.check_su("row-level security is on for every table",
                      "select count(*) from pg_class c join pg_namespace n on n.oid = "
                      "c.relnamespace where n.nspname = 'public' and c.relkind = 'r' and "
                      "not c.relrowsecurity;", 0)
        reads = [
            ("sites", "company_id,name"), ("sites", "company_id,year,month"),
            ("entries", "company_id,work_date"), ("entries", "company_id,site_id,work_date"),
            ("entry_shifts", "company_id,entry_id,position"),
            ("entry_photos", "company_id,entry_id"), ("custom_columns", "company_id,sort_index"),
            ("employees", "company_id,full_name"), ("employees", "company_id,email"),
            ("profiles", "company_id,full_name"), ("customers", "company_id,display_name"),
            ("offers", "company_id,offer_date"), ("offers", "company_id,year,month"),
            ("offer_positions", "company_id,offer_id,position"),
            ("offer_photos", "company_id,offer_id"), ("invoices", "company_id,invoice_date"),
            ("invoice_positions", "company_id,invoice_id,position"),
            ("materials", "company_id,name"), ("measure_sheets", "company_id,name"),
            ("measure_sheets", "company_id,year,month"),
            ("measure_items", "company_id,sheet_id,position"),
            ("measure_photos", "company_id,sheet_id"), ("measure_lines", "company_id,photo_id"),
            ("receipts", "company_id,receipt_date"),
            ("receipt_photos", "company_id,receipt_id"), ("appointments", "company_id,day"),
        ]
        indexed = self.su(
            "select t.relname, string_agg(a.attname, ',' order by k.n) from pg_index x "
            "join pg_class t on t.oid = x.indrelid join pg_namespace s on s.oid = t.relnamespace"
            " cross join lateral unnest(x.indkey) with ordinality k(attnum, n) "
            "join pg_attribute a on a.attrelid = t.oid and a.attnum = k.attnum "
            "where s.nspname = 'public' group by x.indexrelid, t.relname;")
        for table, columns in reads:
            self.count += 1
            if not any(t == table and (c + ",").startswith(columns + ",") for t, c in indexed):
                self.failures.append(f"no index on {table} ({columns})")

    def test_authors(self):
        """Author, author's name and creation time come from the service; the author goes
        with his account."""
        k = lambda key: K("a", key)  # noqa: E731
        recent = "created_at > now() - interval '1 hour'"
        cases = [
            ("a new entry's author, name and time are the caller's", "owner_a",
             f"insert into entries (id, site_id, work_date, created_by, created_by_name, "
             f"created_at) values ('{ID('au.1')}', '{k('site')}', '2027-01-09', "
             f"'{UID['worker_a']}', 'Forged', '2000-01-01'); select created_by, "
             f"created_by_name, {recent} from entries where id = '{ID('au.1')}';",
             [[UID["owner_a"], "owner_a", "t"]]),
            ("a caller without a name is named by his address", "worker_a",
             f"insert into entries (id, site_id, work_date, created_by_name) values "
             f"('{ID('au.2')}', '{k('site')}', '2027-01-09', 'Forged'); select "
             f"created_by_name from entries where id = '{ID('au.2')}';",
             [["worker.a@example.test"]]),
            ("documents are named after the caller", "owner_a",
             f"insert into offers (id, year, month, created_by_name, created_at) values "
             f"('{ID('au.3')}', 2027, 1, 'Forged', '2000-01-01'); insert into receipts (id, "
             f"receipt_date, created_by_name) values ('{ID('au.4')}', '2027-01-02', 'Forged'); "
             f"select (select created_by_name || ({recent}) from offers where id = "
             f"'{ID('au.3')}') || ',' || (select created_by_name from receipts where id = "
             f"'{ID('au.4')}');", [["owner_atrue,owner_a"]]),
            ("the author's name stays when another member saves", "foreman_a",
             f"update entries set created_by_name = 'Forged' where id = '{k('entry_w')}'; "
             f"select created_by_name from entries where id = '{k('entry_w')}';",
             [["worker.a@example.test"]]),
            ("a site's author is the caller", "worker_a",
             f"insert into sites (id, name, year, month, created_by) values ('{ID('au.5')}', "
             f"'S', 2027, 3, '{UID['owner_a']}'); select created_by from sites where id = "
             f"'{ID('au.5')}';", [[UID["worker_a"]]]),
            ("the author cannot be cleared by a member", "foreman_a",
             f"update entries set created_by = null where id = '{k('entry_w')}'; "
             f"select created_by from entries where id = '{k('entry_w')}';",
             [[UID["worker_a"]]]),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)
        dangling = " + ".join(
            f"(select count(*) from public.{t} x where x.created_by is not null and not exists "
            f"(select 1 from auth.users u where u.id = x.created_by))" for t in ("entries", "sites"))
        self.check_su("removing an account clears it as author of entries and sites",
                      f"begin; update public.sites set created_by = '{UID['worker_a']}' "
                      f"where id = '{k('site')}'; delete from auth.users where id = "
                      f"'{UID['worker_a']}'; select (select count(*) from public.entries where "
                      f"id = '{k('entry_w')}' and created_by is null) || ',' || ({dangling}) "
                      f"|| ',' || (select count(*) from public.entries where id = "
                      f"'{k('entry_w')}'); rollback;", [["1,0,1"]])

    def test_links(self):
        """Links stay inside the company: an employee's account, a photo row's file."""
        a = self.company["a"]
        k = lambda key: K("a", key)  # noqa: E731
        cases = [
            ("an employee links a member of his company", "owner_a",
             f"update employees set user_id = '{UID['worker_a']}' where id = '{k('employee')}';"
             f" select count(*) from employees where user_id = '{UID['worker_a']}';", 1),
            ("no employee links a member of another company", "owner_b",
             f"update employees set user_id = '{UID['worker_a']}' "
             f"where id = '{K('b', 'employee')}';", "E23503"),
            ("no new employee links a member of another company", "owner_b",
             f"insert into employees (id, full_name, user_id) values ('{ID('ln.1')}', 'X', "
             f"'{UID['owner_a']}');", "E23503"),
            ("no employee links an account without company", "owner_a",
             f"insert into employees (id, full_name, user_id) values ('{ID('ln.2')}', 'X', "
             f"'{UID['operator']}');", "E23503"),
            ("a photo row's file lies in its entry's folder", "worker_a",
             f"insert into entry_photos (id, entry_id, storage_path) values ('{ID('ln.3')}', "
             f"'{k('entry_w')}', '{k('entry_o')}/x.jpg');", "E23514"),
            ("a photo row's file lies in its offer's folder", "owner_a",
             f"update offer_photos set storage_path = '{K('b', 'offer')}/"
             f"{K('b', 'offer_photo')}.jpg' where id = '{k('offer_photo')}';", "E23514"),
            ("a photo row's file lies in its sheet's folder", "owner_a",
             f"insert into measure_photos (id, sheet_id, storage_path) values ('{ID('ln.4')}',"
             f" '{k('sheet')}', '{a}/logo.jpg');", "E23514"),
            ("a photo row's file lies in its receipt's folder", "owner_a",
             f"insert into receipt_photos (id, receipt_id, storage_path) values "
             f"('{ID('ln.5')}', '{k('receipt')}', '{k('receipt')}/../{k('entry_w')}/p.jpg');",
             "E23514"),
            ("a photo row in its folder is stored", "worker_a",
             f"insert into entry_photos (id, entry_id, storage_path) values ('{ID('ln.6')}', "
             f"'{k('entry_w')}', '{k('entry_w').upper()}/{ID('ln.6')}.jpg'); "
             f"select count(*) from entry_photos where entry_id = '{k('entry_w')}';", 2),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

    def test_privileges(self):
        """The API roles hold no TRUNCATE, TRIGGER or REFERENCES, also on later tables."""
        powers = ("select count(*) from pg_class c join pg_namespace n on n.oid = c.relnamespace"
                  " cross join (values ('anon'), ('authenticated')) r(role) cross join (values "
                  "('TRUNCATE'), ('TRIGGER'), ('REFERENCES')) p(power) where n.nspname = "
                  "'public' and c.relkind = 'r' and has_table_privilege(r.role, c.oid, "
                  "p.power)")
        self.check_su("no table powers for the API roles", powers + ";", 0)
        self.check_su("no table powers on a table made later",
                      "begin; set local role postgres; create table public.made_later "
                      f"(id integer); {powers} and c.relname = 'made_later'; rollback;", 0)
        self.check("truncate is refused", "owner_a", "truncate public.materials;", "E42501")
        self.check("reading and writing stay allowed", "owner_a",
                   "select has_table_privilege('authenticated', 'public.entries', "
                   "'SELECT, INSERT, UPDATE, DELETE');", [["t"]])

    def test_employee_email(self):
        """One employee per address and company, whatever its case."""
        a = self.company["a"]
        emp = lambda n, email: (  # noqa: E731
            f"insert into employees (id, full_name, email) values ('{ID('em.' + n)}', 'X', "
            f"{sql_text(email)});")
        cases = [
            ("the same address twice is refused", "owner_a", emp("1", " ANN@example.TEST"),
             "E23505"),
            ("another company has its own", "owner_b",
             emp("2", "ann.new@example.test") + " " + emp("3", "other@example.test") +
             " select count(*) from employees;", 3),
            ("employees without address are many", "owner_a",
             emp("4", None) + emp("5", None) + emp("6", "") + emp("7", "") +
             " select count(*) from employees;", 5),
            ("an edit onto a taken address is refused", "owner_a",
             emp("8", "new@example.test") + f" update employees set email = 'Ann@Example.test'"
             f" where id = '{ID('em.8')}';", "E23505"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)
        # Duplicates stored before the index: the oldest keeps the address, the others their
        # rows; then the migration runs as it would on such a database.
        with open(self.closed_migration, encoding="utf-8") as f:
            migration = f.read()
        self.check_su("duplicates stored before keep their rows, the oldest the address",
                      "begin; drop index public.employees_company_email_key; "
                      "insert into public.employees (id, company_id, full_name, email, "
                      f"created_at) values ('{ID('em.old')}', '{a}', 'Y', 'ann@example.test', "
                      f"'2000-01-01'), ('{ID('em.new')}', '{a}', 'Z', 'ann@example.test', "
                      "now() + interval '1 day'); set local role postgres; " + migration +
                      f"; select string_agg(full_name || ':' || coalesce(email, '-'), ',' order "
                      f"by full_name) from public.employees where company_id = '{a}'; "
                      "rollback;", [["Ann Muster:-,Y:ann@example.test,Z:-"]])

    def test_save_entry(self):
        """save_entry writes an entry with its shifts in one transaction, under the
        policies."""
        k = lambda key: K("a", key)  # noqa: E731

        def save(entry_id, description, shifts, site=None):
            entry = {"id": entry_id, "site_id": site or k("site"), "work_date": "2027-01-05",
                     "description": description, "custom_values": {"m": "3"},
                     "created_by_name": "W"}
            return (f"select save_entry({sql_text(json.dumps(entry))}::jsonb, "
                    f"{sql_text(json.dumps(shifts))}::jsonb);")

        def shift(n, name="Ben", employee=None, start=420):
            return {"id": ID(f"se.shift.{n}"), "employee_id": employee, "worker_name": name,
                    "start_minutes": start, "end_minutes": 960, "break_minutes": 30,
                    "note": None, "position": n}

        state = lambda entry_id: (  # noqa: E731
            f"select e.description || '|' || coalesce(string_agg(s.worker_name, ',' order by "
            f"s.position), '') from entries e left join entry_shifts s on s.entry_id = e.id "
            f"where e.id = '{entry_id}' group by e.id;")
        swallow = lambda sql: (  # noqa: E731
            "do $$ begin perform " + sql[len("select "):-1] +
            "; exception when others then null; end $$; ")
        new = ID("se.new")
        cases = [
            ("a worker saves his entry with new shifts", "worker_a",
             save(k("entry_w"), "neu", [shift(0, "Ann"), shift(1, "Ben")]) + state(k("entry_w")),
             [["neu|Ann,Ben"]]),
            ("a new entry with its shifts", "worker_a",
             save(new, "frisch", [shift(0, "Cem")]) + state(new), [["frisch|Cem"]]),
            ("a new entry is the caller's", "foreman_a",
             save(new, "x", []) + f"select created_by from entries where id = '{new}';",
             [[UID["foreman_a"]]]),
            ("no shifts leaves none", "worker_a",
             save(k("entry_w"), "leer", []) + state(k("entry_w")), [["leer|"]]),
            ("a worker cannot save another's entry", "worker_a",
             save(k("entry_o"), "x", []), "E42501"),
            ("nobody saves another company's entry", "owner_b",
             save(k("entry_w"), "x", [shift(0)], site=K("b", "site")), "E42501"),
            ("no entry under another company's site", "owner_b",
             save(ID("se.b"), "x", []), "E23503"),
            ("a pending member saves nothing", "pending_a", save(new, "x", []), "E42501"),
            ("a failing shift changes nothing", "worker_a",
             swallow(save(k("entry_w"), "halb", [shift(0, "Ann"),
                                                 shift(1, employee=K("b", "employee"))])) +
             state(k("entry_w")), [["worker entry|Ben"]]),
            ("an unreadable shift changes nothing", "worker_a",
             swallow(save(k("entry_w"), "halb", [shift(0, "Ann"), "kaputt"])) +
             state(k("entry_w")), [["worker entry|Ben"]]),
            ("a shift of another entry is refused", "worker_a",
             save(k("entry_w"), "x", [dict(shift(0), entry_id=k("entry_o"))]), "E22023"),
            ("the arguments are required", "worker_a", "select save_entry(null, '[]');",
             "E22004"),
            ("signed out it is not there", "anon", save(new, "x", []), "E42501"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

    def test_save_measure_sheet(self):
        """save_measure_sheet writes a sheet with its surfaces in one transaction, under the
        policies; the photos and their lines stay."""
        k = lambda key: K("a", key)  # noqa: E731

        def sheet_call(sheet_id, name, items):
            sheet = {"id": sheet_id, "year": 2027, "month": 1, "name": name,
                     "description": "", "created_by_name": "A"}
            return (f"select save_measure_sheet({sql_text(json.dumps(sheet))}::jsonb, "
                    f"{sql_text(json.dumps(items))}::jsonb);")

        def item(n, label="Wand", **extra):
            return dict({"id": ID(f"sm.item.{label}.{n}"), "label": label, "length_m": 2.5,
                         "height_m": 2, "first_dim": "length", "second_dim": "height",
                         "position": n}, **extra)

        state = lambda sheet_id: (  # noqa: E731
            f"select s.name || '|' || coalesce(string_agg(i.label || '@' || i.position, ',' "
            f"order by i.position), '') from measure_sheets s left join measure_items i on "
            f"i.sheet_id = s.id where s.id = '{sheet_id}' group by s.id;")
        swallow = lambda sql: (  # noqa: E731
            "do $$ begin perform " + sql[len("select "):-1] +
            "; exception when others then null; end $$; ")
        new_sheet = ID("sm.sheet")
        cases = [
            ("a sheet is saved with its surfaces", "worker_a",
             sheet_call(k("sheet"), "Dach", [item(0, "A"), item(1, "B")]) + state(k("sheet")),
             [["Dach|A@0,B@1"]]),
            ("saving again replaces the surfaces", "owner_a",
             sheet_call(new_sheet, "Neu", [item(0, "A"), item(1, "B")]) +
             sheet_call(new_sheet, "Neu", [item(0, "C")]) + state(new_sheet), [["Neu|C@0"]]),
            ("a sheet without surfaces keeps none", "owner_a",
             sheet_call(k("sheet"), "Leer", []) + state(k("sheet")), [["Leer|"]]),
            ("a failing surface changes nothing", "owner_a",
             swallow(sheet_call(k("sheet"), "halb", [item(0, "A"), item(1, "B",
                                                                    length_m="lang")])) +
             state(k("sheet")), [["Fassade|Nordwand@0"]]),
            ("the sheet keeps its photos and lines", "owner_a",
             sheet_call(k("sheet"), "Fassade", []) +
             "select count(*) from measure_photos p join measure_lines l on l.photo_id = p.id "
             f"where p.sheet_id = '{k('sheet')}';", 1),
            ("a surface of another sheet is refused", "owner_a",
             sheet_call(k("sheet"), "x", [item(0, sheet_id=ID("sm.other"))]), "E22023"),
            ("another company cannot save over a sheet", "owner_b",
             sheet_call(k("sheet"), "fremd", []), "E42501"),
            ("a pending member saves no sheet", "pending_a", sheet_call(new_sheet, "x", []),
             "E42501"),
            ("signed out there is no save_measure_sheet", "anon", sheet_call(new_sheet, "x", []),
             "E42501"),
            ("the arguments are required", "owner_a", "select save_measure_sheet(null, '[]');",
             "E22004"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

    def test_save_documents(self):
        """save_invoice and save_offer write a document with its positions in one
        transaction, under the policies; an invoice number is one invoice's per company."""
        k = lambda key: K("a", key)  # noqa: E731

        def invoice_call(invoice_id, number, note, positions):
            invoice = {"id": invoice_id, "number": number, "customer_id": k("customer"),
                       "status": "draft", "invoice_date": "2027-02-01", "note": note,
                       "payment_days": 14, "discount_percent": 0, "is_small_business": False,
                       "design": {"layout": "classic"}}
            return (f"select save_invoice({sql_text(json.dumps(invoice))}::jsonb, "
                    f"{sql_text(json.dumps(positions))}::jsonb);")

        def position(n, text="Wand", quantity=1, **extra):
            return dict({"id": ID(f"sd.pos.{text}.{n}"), "position": n, "description": text,
                         "quantity": quantity, "unit": "m", "unit_price": 2, "vat_rate": 20,
                         "discount_percent": 0}, **extra)

        def offer_call(offer_id, title, positions):
            offer = {"id": offer_id, "year": 2027, "month": 2, "offer_date": "2027-02-03",
                     "number": "AN-7", "title": title, "price": 10}
            return (f"select save_offer({sql_text(json.dumps(offer))}::jsonb, "
                    f"{sql_text(json.dumps(positions))}::jsonb);")

        def offer_position(n, title="Malen", **extra):
            return dict({"id": ID(f"sd.opos.{title}.{n}"), "title": title, "position": n,
                         "quantity": 1, "unit": "Stk", "unit_price": 5}, **extra)

        invoice_state = lambda invoice_id: (  # noqa: E731
            f"select coalesce(i.note, '') || '|' || coalesce(string_agg(p.description || "
            f"'@' || p.position, ',' order by p.position), '') from invoices i left join "
            f"invoice_positions p on p.invoice_id = i.id where i.id = '{invoice_id}' "
            f"group by i.id;")
        offer_state = lambda offer_id: (  # noqa: E731
            f"select o.title || '|' || coalesce(string_agg(p.title || '@' || p.position, ',' "
            f"order by p.position), '') from offers o left join offer_positions p on "
            f"p.offer_id = o.id where o.id = '{offer_id}' group by o.id;")
        swallow = lambda sql: (  # noqa: E731
            "do $$ begin perform " + sql[len("select "):-1] +
            "; exception when others then null; end $$; ")
        new_invoice, new_offer = ID("sd.invoice"), ID("sd.offer")
        cases = [
            ("an invoice is saved with its positions", "worker_a",
             invoice_call(k("invoice"), "2027-0001", "neu", [position(0, "A"), position(1, "B")])
             + invoice_state(k("invoice")), [["neu|A@0,B@1"]]),
            ("saving again replaces the positions", "owner_a",
             invoice_call(new_invoice, "X-1", "", [position(0, "A"), position(1, "B")]) +
             invoice_call(new_invoice, "X-1", "zwei", [position(0, "C")]) +
             invoice_state(new_invoice), [["zwei|C@0"]]),
            ("a failing position changes nothing", "owner_a",
             swallow(invoice_call(k("invoice"), "2027-0001", "halb",
                                  [position(0, "A"), position(1, "B", quantity="viel")])) +
             invoice_state(k("invoice")), [["|Wand@0,Pauschal@1"]]),
            ("a position of another invoice is refused", "owner_a",
             invoice_call(k("invoice"), "2027-0001", "x",
                          [position(0, invoice_id=K("a", "other"))]), "E22023"),
            ("another company cannot save over an invoice", "owner_b",
             invoice_call(k("invoice"), "2027-0001", "fremd", []), "E42501"),
            ("another company's invoice stays as it was", "owner_b",
             swallow(invoice_call(k("invoice"), "2027-0001", "fremd", [])) +
             f"select count(*) from invoices where id = '{k('invoice')}';", 0),
            ("a pending member saves no invoice", "pending_a",
             invoice_call(new_invoice, "X-2", "", []), "E42501"),
            ("signed out there is no save_invoice", "anon",
             invoice_call(new_invoice, "X-2", "", []), "E42501"),
            ("the arguments are required", "owner_a", "select save_invoice(null, '[]');",
             "E22004"),
            ("a taken number is refused", "owner_a",
             invoice_call(new_invoice, "2027-0001", "", []), "E23505"),
            ("a taken number with blanks around it is refused", "owner_a",
             invoice_call(new_invoice, " 2027-0001 ", "", []), "E23505"),
            ("a taken number written to the table is refused", "owner_a",
             "insert into invoices (id, number, invoice_date) values "
             f"('{new_invoice}', '2027-0001', '2027-02-01');", "E23505"),
            ("an invoice keeps its own number", "owner_a",
             invoice_call(k("invoice"), "2027-0001", "selbe", []) + invoice_state(k("invoice")),
             [["selbe|"]]),
            ("blank numbers may repeat", "owner_a",
             invoice_call(new_invoice, "", "", []) + invoice_call(ID("sd.blank"), " ", "", []) +
             "select count(*) from invoices where btrim(number) = '';", 2),
            ("an offer is saved with its positions", "worker_a",
             offer_call(k("offer"), "Dach", [offer_position(0, "A"), offer_position(1, "B")]) +
             offer_state(k("offer")), [["Dach|A@0,B@1"]]),
            ("a new offer with positions, saved twice", "owner_a",
             offer_call(new_offer, "Neu", [offer_position(0, "A"), offer_position(1, "B")]) +
             offer_call(new_offer, "Neu", [offer_position(0, "C")]) + offer_state(new_offer),
             [["Neu|C@0"]]),
            ("a failing offer position changes nothing", "owner_a",
             swallow(offer_call(k("offer"), "halb",
                                [offer_position(0, "A"), offer_position(1, "B",
                                                                        unit_price="teuer")])) +
             offer_state(k("offer")), [["Haus|Malen@0"]]),
            ("the offer keeps its photos", "owner_a",
             offer_call(k("offer"), "Haus", []) +
             f"select count(*) from offer_photos where offer_id = '{k('offer')}';", 1),
            ("another company cannot save over an offer", "owner_b",
             offer_call(k("offer"), "fremd", []), "E42501"),
            ("signed out there is no save_offer", "anon", offer_call(new_offer, "x", []),
             "E42501"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)
        self.check_su("two companies may use the same invoice number",
                      "select count(*) from invoices where number = '2027-0001';", 2)
        # A project that already holds one number twice keeps its rows: the migration stops.
        with open(os.path.join(os.path.dirname(self.closed_migration),
                               DOCUMENTS_MIGRATION)) as f:
            documents = f.read()
        self.check_su("the migration stops on a number used twice within a company",
                      "begin; drop index public.invoices_company_number_key; "
                      "insert into public.invoices (id, company_id, number, invoice_date) "
                      f"select '{ID('sd.twice')}', company_id, ' 2027-0001', '2027-02-02' "
                      f"from public.invoices where id = '{k('invoice')}';\n" + documents +
                      "\nrollback;", "E23505")
        self.check_su("the index is still there",
                      "select count(*) from pg_indexes "
                      "where indexname = 'invoices_company_number_key';", 1)

    def test_issued_invoices(self):
        """An issued invoice keeps its content, positions and documents; only its status,
        payment date and note change, and it is not deleted. Before the issue everything
        may change as before."""
        k = lambda key: K("a", key)  # noqa: E731
        issued, unissued = ID("is.invoice"), ID("is.draft")
        docs = [{"format": "pdf", "path": f"{issued}/pdf-0123456789abcdef.pdf",
                 "issued_at": "2027-02-01T10:00:00.000Z"}]

        def row(invoice_id, **changes):
            invoice = dict({"id": invoice_id, "number": "IS-" + invoice_id[-4:],
                            "customer_id": k("customer"), "status": "sent",
                            "invoice_date": "2027-02-01", "due_date": "2027-02-15",
                            "note": "", "payment_days": 14, "discount_percent": 0,
                            "is_small_business": False, "header_text": "Kopf",
                            "footer_text": "Fuss", "reference": "R", "design": {"layout": "classic"},
                            "paid_at": None, "issued_at": "2027-02-01T10:00:00.000Z",
                            "issued_documents": docs, "cancels_invoice_id": None,
                            "cancels_number": None, "cancels_date": None}, **changes)
            return invoice

        def position(n, text="Wand", quantity=2, **extra):
            return dict({"id": ID(f"is.pos.{n}"), "position": n, "description": text,
                         "quantity": quantity, "unit": "m", "unit_price": 2.5, "vat_rate": 20,
                         "discount_percent": 0}, **extra)

        def save(invoice, positions):
            return (f"select save_invoice({sql_text(json.dumps(invoice))}::jsonb, "
                    f"{sql_text(json.dumps(positions))}::jsonb);")

        base = [position(0), position(1, "Decke")]
        # The issued invoice, saved once (positions and issue in one call).
        self.as_user("owner_a", save(row(issued), base) +
                     save(row(unissued, issued_at=None, issued_documents=[]), base)
                     .replace(ID("is.pos.0"), ID("is.dpos.0"))
                     .replace(ID("is.pos.1"), ID("is.dpos.1")), commit=True)
        state = (f"select status || '|' || coalesce(paid_at::text, '') || '|' || "
                 f"coalesce(note, '') || '|' || (select count(*) from invoice_positions p "
                 f"where p.invoice_id = i.id) from invoices i where id = '{issued}';")
        refused = "EP0001"
        cases = [
            ("the issue is stored with its documents", "owner_a",
             f"select issued_at is not null, jsonb_array_length(issued_documents) "
             f"from invoices where id = '{issued}';", [["t", "1"]]),
            ("the status changes", "worker_a",
             save(row(issued, status="paid", paid_at="2027-02-20"), base) + state,
             [["paid|2027-02-20||2"]]),
            ("the note changes", "owner_a", save(row(issued, note="intern"), base) + state,
             [["sent||intern|2"]]),
            ("the status goes to cancelled", "owner_a",
             save(row(issued, status="cancelled"), base) + state, [["cancelled|||2"]]),
            ("a document of another format is added", "owner_a",
             save(row(issued, issued_documents=docs + [
                 {"format": "xrechnung", "path": f"{issued}/xrechnung-1.xml",
                  "issued_at": "2027-02-02T10:00:00.000Z"}]), base) +
             f"select jsonb_array_length(issued_documents) from invoices where id = '{issued}';",
             2),
            ("it does not become a draft again", "owner_a",
             save(row(issued, status="draft"), base), refused),
            ("its number is kept", "owner_a", save(row(issued, number="IS-NEU"), base), refused),
            ("its date is kept", "owner_a", save(row(issued, invoice_date="2027-02-02"), base),
             refused),
            ("its due date is kept", "owner_a", save(row(issued, due_date=None), base), refused),
            ("its customer is kept", "owner_a", save(row(issued, customer_id=None), base),
             refused),
            ("its texts are kept", "owner_a", save(row(issued, header_text="Neu"), base),
             refused),
            ("its discount is kept", "owner_a", save(row(issued, discount_percent=5), base),
             refused),
            ("its design is kept", "owner_a", save(row(issued, design={"layout": "modern"}),
                                                   base), refused),
            ("the issue is not taken back", "owner_a",
             save(row(issued, issued_at=None, issued_documents=[]), base), refused),
            ("a kept document is not dropped", "owner_a",
             save(row(issued, issued_documents=[]), base), refused),
            ("a position's amount is kept", "owner_a",
             save(row(issued), [position(0, quantity=3), position(1, "Decke")]), refused),
            ("no position is added", "owner_a",
             save(row(issued), base + [position(2, "Boden")]), refused),
            ("no position is dropped", "owner_a", save(row(issued), base[:1]), refused),
            ("the table refuses a changed amount", "owner_a",
             f"update invoices set discount_percent = 3 where id = '{issued}';", refused),
            ("the table refuses a changed position", "owner_a",
             f"update invoice_positions set quantity = 9 where invoice_id = '{issued}';",
             refused),
            ("the table refuses a new position", "owner_a",
             "insert into invoice_positions (id, invoice_id, position, description) values "
             f"('{ID('is.pos.9')}', '{issued}', 9, 'x');", refused),
            ("the table refuses removing a position", "owner_a",
             f"delete from invoice_positions where invoice_id = '{issued}';", refused),
            ("an issued invoice is not deleted", "owner_a",
             f"delete from invoices where id = '{issued}';", refused),
            ("a deleted customer leaves the issued invoice without customer", "owner_a",
             f"delete from customers where id = '{k('customer')}'; "
             f"select count(*) from invoices where id = '{issued}' and customer_id is null;", 1),
            ("the table lets the status change", "worker_a",
             f"update invoices set status = 'paid' where id = '{issued}';" + state,
             [["paid|||2"]]),
            ("an unissued invoice changes as before", "owner_a",
             save(row(unissued, issued_at=None, issued_documents=[], number="IS-X",
                      header_text="Neu"), [position(0, "Neu", 7, id=ID("is.dpos.0"))]) +
             f"select number || '|' || header_text || '|' || (select string_agg(description, ',')"
             f" from invoice_positions p where p.invoice_id = i.id) from invoices i "
             f"where id = '{unissued}';", [["IS-X|Neu|Neu"]]),
            ("an unissued invoice may be deleted", "owner_a",
             f"delete from invoices where id = '{unissued}'; "
             f"select count(*) from invoices where id = '{unissued}';", 0),
            ("a cancellation names the invoice it reverses", "owner_a",
             save(row(ID("is.storno"), number="IS-ST", issued_at=None, issued_documents=[],
                      cancels_invoice_id=issued, cancels_number="IS-" + issued[-4:],
                      cancels_date="2027-02-01"), [position(0, quantity=-2)])
             .replace(ID("is.pos.0"), ID("is.spos.0")) +
             f"select cancels_number, cancels_date::text from invoices "
             f"where cancels_invoice_id = '{issued}';",
             [["IS-" + issued[-4:], "2027-02-01"]]),
            ("a kept document is stored", "owner_a",
             "insert into storage.objects (bucket_id, name) values "
             f"('invoice-documents', '{issued}/pdf-0123456789abcdef.pdf'); "
             "select count(*) from storage.objects where bucket_id = 'invoice-documents';", 1),
            ("another company does not store into the invoice's folder", "owner_b",
             "insert into storage.objects (bucket_id, name) values "
             f"('invoice-documents', '{issued}/pdf-x.pdf');", "E42501"),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)
        kept = f"'{issued}/pdf-0123456789abcdef.pdf'"
        store = ("insert into storage.objects (bucket_id, name) values "
                 f"('invoice-documents', {kept}); ")
        self.check("a kept document is not replaced", "owner_a",
                   store + "update storage.objects set metadata = '{}' where bucket_id = "
                   f"'invoice-documents' and name = {kept}; select count(*) from storage.objects"
                   f" where bucket_id = 'invoice-documents' and metadata is not null;", 0)
        self.check("a kept document is not removed", "owner_a",
                   store + f"delete from storage.objects where bucket_id = 'invoice-documents' "
                   f"and name = {kept}; select count(*) from storage.objects where "
                   f"bucket_id = 'invoice-documents';", 1)
        self.check("the company's members read it", "worker_a",
                   "reset role; " + store + "set local role authenticated; select count(*) from "
                   "storage.objects where bucket_id = 'invoice-documents';", 1)
        self.check("another company does not see it", "owner_b",
                   "reset role; " + store + "set local role authenticated; select count(*) from "
                   "storage.objects where bucket_id = 'invoice-documents';", 0)
        self.check_su("a company that goes takes its issued invoices with it",
                      f"begin; delete from public.companies where id = '{self.company['a']}'; "
                      f"select count(*) from public.invoices where id = '{issued}'; rollback;", 0)

    def test_invoice_rules(self):
        """Invoice numbers are one number however they are typed; a cancellation reverses an
        issued invoice of its company, once, under that invoice's number and date; a
        cancelled invoice stays so while its cancellation stands; a deleted draft's documents
        go to the removal queue."""
        k = lambda key: K("a", key)  # noqa: E731
        original, other, draft = ID("ir.original"), ID("ir.other"), ID("ir.draft")

        def row(invoice_id, number, **changes):
            return dict({"id": invoice_id, "number": number, "customer_id": k("customer"),
                         "status": "sent", "invoice_date": "2027-03-01", "payment_days": 14,
                         "discount_percent": 0, "is_small_business": False,
                         "issued_at": "2027-03-01T10:00:00.000Z", "issued_documents": [],
                         "cancels_invoice_id": None, "cancels_number": None,
                         "cancels_date": None}, **changes)

        def save(invoice):
            return (f"select save_invoice({sql_text(json.dumps(invoice))}::jsonb, "
                    "'[]'::jsonb);")

        self.as_user("owner_a", save(row(original, "IR-1")) + save(row(other, "IR-2")) +
                     save(row(draft, "IR-3", status="draft", issued_at=None)), commit=True)
        cancellation = row(ID("ir.storno"), "IR-9", cancels_invoice_id=original,
                           cancels_number="FALSCH", cancels_date="2020-01-01")
        cancels = (f"select cancels_number, cancels_date::text from invoices "
                   f"where id = '{ID('ir.storno')}';")
        taken, refused, unknown = "E23505", "EP0001", "E23503"
        cases = [
            ("a number with a no-break space is the same number", "owner_a",
             save(row(ID("ir.x"), "IR-1\u00a0", issued_at=None)), taken),
            ("a number in other letters is the same number", "owner_a",
             save(row(ID("ir.x"), "ir-1", issued_at=None)), taken),
            ("a number with a zero-width space is the same number", "owner_a",
             save(row(ID("ir.x"), "IR-\u200b1", issued_at=None)), taken),
            ("another company may use the number", "owner_b",
             save(row(ID("ir.b"), "IR-1", customer_id=None, issued_at=None)) +
             f"select count(*) from invoices where id = '{ID('ir.b')}';", 1),
            ("a number with a control character is refused", "owner_a",
             save(row(ID("ir.x"), "IR-\u00077", issued_at=None)), "E23514"),
            ("no invoice is issued under invisible characters alone", "owner_a",
             save(row(ID("ir.x"), "\u200b ")), "E23514"),
            ("a cancellation takes its invoice's number and date", "owner_a",
             save(cancellation) + cancels, [["IR-1", "2027-03-01"]]),
            ("a cancellation of a draft is refused", "owner_a",
             save(dict(cancellation, cancels_invoice_id=draft)), unknown),
            ("a cancellation of another company's invoice is refused", "owner_b",
             save(dict(cancellation, customer_id=None)), unknown),
            ("a cancellation of a cancellation is refused", "owner_a",
             save(cancellation) + save(row(ID("ir.storno2"), "IR-10",
                                           cancels_invoice_id=ID("ir.storno"))), unknown),
            ("an invoice has one issued cancellation", "owner_a",
             save(cancellation) + save(dict(cancellation, id=ID("ir.storno2"), number="IR-10")),
             taken),
            ("a cancelled invoice stays cancelled while its cancellation stands", "owner_a",
             save(cancellation) + f"update invoices set status = 'cancelled' where id = "
             f"'{original}'; update invoices set status = 'sent' where id = '{original}';",
             refused),
            ("an issued invoice keeps its id", "owner_a",
             f"update invoices set id = '{ID('ir.moved')}' where id = '{other}';", refused),
            ("a deleted draft's documents go to the removal queue", "owner_a",
             "reset role; insert into storage.objects (bucket_id, name) values "
             f"('invoice-documents', '{draft}/pdf-1.pdf'); set local role authenticated; "
             f"delete from invoices where id = '{draft}'; reset role; "
             "select count(*) from private.storage_trash where bucket_id = 'invoice-documents' "
             f"and name = '{draft}/pdf-1.pdf';", 1),
        ]
        for name, who, sql, expect in cases:
            self.check(name, who, sql, expect)

    def test_bad_input(self):
        """Characters with a meaning elsewhere change no path, query or decision."""
        k = lambda key: K("a", key)  # noqa: E731
        put = lambda bucket, name: (  # noqa: E731
            f"insert into storage.objects (bucket_id, name) values ('{bucket}', "
            f"{sql_text(name)}); select count(*) from storage.objects where name = "
            f"{sql_text(name)};")
        separators = {"/", "\\", "\n"}
        for ch in [",", "(", ")", "%", "_", "*", '"', "'", "&", "?", "#", "/", "\\", "\n"]:
            shown = repr(ch)
            file_name = f"{k('entry_w')}/p{ch}q.jpg"
            self.check(f"{shown} in a file name under the own entry", "worker_a",
                       put("entry-photos", file_name), 1 if ch not in separators else "E42501")
            self.check(f"{shown} in a file name under another company's entry", "owner_b",
                       put("entry-photos", file_name), "E42501")
            self.check(f"{shown} in a folder name", "worker_a",
                       put("entry-photos", f"{k('entry_w')}{ch}/p.jpg"), "E42501")
            self.check(f"{shown} before the folder", "owner_a",
                       put("offer-photos", f"{ch}{k('offer')}/p.jpg"), "E42501")
            self.check(f"{shown} in a photo row's path", "worker_a",
                       f"insert into entry_photos (id, entry_id, storage_path) values "
                       f"('{ID('bad.' + ch)}', '{k('entry_w')}', {sql_text(file_name)}); "
                       f"select storage_path = {sql_text(file_name)} from entry_photos "
                       f"where id = '{ID('bad.' + ch)}';",
                       [["t"]] if ch not in separators else "E23514")
            self.check(f"{shown} in a read finds nothing of another company", "owner_b",
                       f"select count(*) from storage.objects where name like "
                       f"{sql_text(k('entry_w') + ch + '%')} or name = "
                       f"{sql_text(file_name)};", 0)
            self.check(f"{shown} is kept as written by save_entry", "worker_a",
                       f"select save_entry({sql_text(json.dumps({'id': k('entry_w'), 'site_id': k('site'), 'work_date': '2027-01-05', 'description': 'a' + ch + 'b'}))}::jsonb, "
                       f"{sql_text(json.dumps([{'id': ID('bad.s'), 'worker_name': ch}]))}"
                       f"::jsonb); select description || '|' || (select worker_name from "
                       f"entry_shifts where entry_id = '{k('entry_w')}') from entries where "
                       f"id = '{k('entry_w')}';", [["a" + ch + "b|" + ch]])

    def test_removed_rows_take_their_files(self):
        """Company B removes a site and a receipt and is itself removed: its files are
        queued and emptied through the storage interface, its ids stay its own, and a member
        of A who reuses every old id reads nothing. Runs last: B is gone afterwards."""
        b = self.company["b"]
        kb = lambda key: K("b", key)  # noqa: E731
        objects_b = (f"select count(*) from storage.objects where name like '{b}/%' or " +
                     " or ".join(f"name like '{kb(key)}/%'"
                                 for key in ("entry_w", "offer", "sheet", "receipt")))
        ka = lambda key: K("a", key)  # noqa: E731
        self.check_su("an entry saved again with its id keeps its files",
                      "begin; set local role authenticated; set local request.jwt.claims = "
                      f"'{{\"sub\": \"{UID['owner_a']}\"}}'; delete from entries where id = "
                      f"'{ka('entry_w')}'; insert into entries (id, site_id, work_date) values "
                      f"('{ka('entry_w')}', '{ka('site')}', '2027-01-05'); set local role "
                      "service_role; select count(*) from public.storage_trash_batch(); reset role; "
                      "select count(*) from private.storage_trash; rollback;",
                      [["0"], ["0"]])
        self.as_user("owner_b", f"delete from sites where id = '{kb('site')}'; "
                     f"delete from receipts where id = '{kb('receipt')}';", commit=True)
        self.check_su("the removed rows' files are queued",
                      "select string_agg(bucket_id, ',' order by bucket_id) from "
                      "private.storage_trash;", [["entry-photos,receipt-photos"]])
        self.as_user("operator", f"select platform_delete_company('{b}');", commit=True)
        self.check_su("the removed company's files are queued",
                      "select string_agg(bucket_id, ',' order by bucket_id) from "
                      f"private.storage_trash where company_id = '{b}';",
                      [["company,entry-photos,measure-photos,offer-photos,receipt-photos"]])
        reuse = [
            ("entries", f"insert into entries (id, site_id, work_date) values "
                        f"('{kb('entry_w')}', '{ka('site')}', '2027-01-05')"),
            ("entries", f"insert into entries (id, site_id, work_date) values "
                        f"('{kb('entry_o')}', '{ka('site')}', '2027-01-05')"),
            ("offers", f"insert into offers (id, year, month) values ('{kb('offer')}', 2027, 1)"),
            ("measure_sheets", f"insert into measure_sheets (id, year, month) values "
                               f"('{kb('sheet')}', 2027, 1)"),
            ("receipts", f"insert into receipts (id, receipt_date) values "
                         f"('{kb('receipt')}', '2027-01-05')"),
            ("entries by id change", f"update entries set id = '{kb('entry_w')}' "
                                     f"where id = '{ka('entry_o')}'"),
        ]
        for table, sql in reuse:
            self.check(f"{table}: another company's old id is refused", "owner_a",
                       sql + ";", "E23505")
            if sql.startswith("insert"):
                self.check(f"{table}: another company's old id refused by an upsert",
                           "owner_a", sql + " on conflict (id) do nothing;", "E23505")
        attempt = lambda sql: f"do $$ begin {sql}; exception when others then null; end $$; "  # noqa
        self.check("a member of A who reuses every old id reads none of B's files", "owner_a",
                   "".join(attempt(sql) for _table, sql in reuse) + objects_b + ";", 0)
        # Even a row that got an old id by other means opens none of the old files.
        in_other_hands = ("begin; delete from private.retired_ids; set local role authenticated; "
                          "set local request.jwt.claims = "
                          f"'{{\"sub\": \"{UID['owner_a']}\"}}'; " +
                          "; ".join(sql for table, sql in reuse[:5]) + "; ")
        self.check_su("an old folder in other hands opens no file",
                      in_other_hands + objects_b + "; rollback;", [["0"]])
        self.check_su("an old folder in other hands takes no file",
                      in_other_hands + "insert into storage.objects (bucket_id, name) values "
                      f"('entry-photos', '{kb('entry_w')}/{kb('photo_w')}.jpg') "
                      "on conflict do nothing; rollback;", "E42501")
        self.check("the queue is the service's", "owner_a",
                   "select count(*) from storage_trash_batch(10);", "E42501")
        # The service empties the queue: it lists, removes through the storage interface
        # (which deletes the object rows), and lists again until nothing is left.
        batch = "select count(*) from public.storage_trash_batch(100)"
        self.check_su("the service lists the queued files",
                      f"begin; set local role service_role; {batch}; rollback;", [["5"]])
        try:
            self.su("begin; set local role service_role; delete from storage.objects o using "
                    "public.storage_trash_batch(100) t where o.bucket_id = t.bucket_id and "
                    "o.name = t.name; commit;")
        except SqlError as e:
            self.failures.append(f"the service cannot empty the queue: {e}")
        self.check_su("an emptied queue stays empty",
                      f"begin; set local role service_role; {batch}; rollback;", [["0"]])
        self.check_su("no file, no record of B is left",
                      f"select ({objects_b}) + (select count(*) from private.stored_objects "
                      f"where company_id = '{b}') + (select count(*) from "
                      f"private.storage_trash);", [["0"]])
        self.check_su("A's files are untouched",
                      f"select count(*) from private.stored_objects where company_id = "
                      f"'{self.company['a']}';", 5)

    def test_second_run(self, migrations):
        """The migrations run again without error and change nothing, neither the schema
        (with its grants and policies) nor a row."""
        def schema():
            return [line for line in self.db.dump_schema().splitlines()
                    if not line.startswith(("\\restrict", "\\unrestrict"))]

        def rows():
            return self.su("select string_agg(t.relname || '=' || t.n, ',' order by t.relname) "
                           "from (select c.relname, (xpath('/row/n/text()', query_to_xml("
                           "format('select count(*) as n from public.%I', c.relname), false, "
                           "true, '')))[1]::text as n from pg_class c join pg_namespace s "
                           "on s.oid = c.relnamespace where s.nspname = 'public' and "
                           "c.relkind = 'r') t;")

        before_schema, before_rows = schema(), rows()
        self.count += 1
        try:
            self.db.apply_migrations(migrations)
        except RuntimeError as e:
            self.failures.append(f"second run of the migrations failed: {e}")
            return
        after_schema, after_rows = schema(), rows()
        self.count += 1
        if before_schema != after_schema:
            import difflib
            diff = "\n".join(list(difflib.unified_diff(before_schema, after_schema,
                                                       lineterm=""))[:40])
            self.failures.append("second run changed the schema:\n" + diff)
        self.count += 1
        if before_rows != after_rows:
            self.failures.append(f"second run changed rows: {before_rows} -> {after_rows}")


# Runs one case as one user and rolls everything back: the statements run in a
# subtransaction that always ends in an exception, which carries the rows of the last
# statement (as JSON, prefixed 'R') or the first error (prefixed 'E' and the SQLSTATE).
RUN_CASE = """
create or replace function pg_temp.run_case(run_role text, claims text, statements text[],
                                            last_is_query boolean)
returns text
language plpgsql
as $run$
declare
  rec record;
  answer json[] := '{}';
  n integer := coalesce(array_length(statements, 1), 0);
begin
  begin
    perform set_config('role', run_role, true);
    perform set_config('request.jwt.claims', claims, true);
    for i in 1 .. n loop
      if i = n and last_is_query then
        for rec in execute statements[i] loop
          answer := answer || (select json_agg(e.value)
                               from json_each_text(row_to_json(rec)) e);
        end loop;
      else
        execute statements[i];
      end if;
    end loop;
    raise exception using errcode = 'XT001', message = array_to_json(answer)::text;
  exception when others then
    if sqlstate = 'XT001' then
      return 'R' || sqlerrm;
    end if;
    return 'E' || sqlstate || ' ' || sqlerrm;
  end;
end;
$run$;
"""


def split_statements(sql):
    """The statements of a case, split on semicolons outside quotes and $$ bodies."""
    parts, current, quoted, dollar = [], [], False, False
    for i, ch in enumerate(sql):
        if ch == "'" and not dollar:
            quoted = not quoted
        if ch == "$" and not quoted and sql[i:i + 2] == "$$" and (i == 0 or sql[i - 1] != "$"):
            dollar = not dollar
        if ch == ";" and not quoted and not dollar:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    return [p for p in parts if p.strip()]


def text_form(value):
    """A value as psql shows it."""
    if value is None:
        return ""
    return {"true": "t", "false": "f"}.get(value, value)


def sql_text(value):
    return "null" if value is None else "'" + value.replace("'", "''") + "'"


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    migrations, shim = sys.argv[1], sys.argv[2]
    if pg_bin() is None:
        print("FAIL: PostgreSQL 15 server not installed (scripts/install-deps.sh installs it)")
        return 1
    if not migration_files(migrations):
        print(f"no migrations in {migrations}")
        return 1
    with Cluster() as cluster:
        try:
            cluster.prepare_service(shim, migrations)
        except Exception as e:  # noqa: BLE001
            print(f"FAIL setting up the service: {e}\n{cluster.server_log()[-3000:]}")
            return 1
        suite = Suite(cluster)
        suite.closed_migration = os.path.join(migrations, CLOSED_MIGRATION)
        suite.setup()
        for test in (suite.test_fixture, suite.test_isolation, suite.test_roles,
                     suite.test_triggers, suite.test_procedures, suite.test_storage,
                     suite.test_schema, suite.test_authors, suite.test_links,
                     suite.test_privileges, suite.test_employee_email, suite.test_save_entry,
                     suite.test_save_documents, suite.test_issued_invoices,
                     suite.test_invoice_rules,
                     suite.test_save_measure_sheet,
                     suite.test_bad_input, suite.test_removed_rows_take_their_files):
            before = len(suite.failures)
            test()
            suite.flush()
            print(f"{'PASS' if len(suite.failures) == before else 'FAIL'}: {test.__name__}")
        before = len(suite.failures)
        suite.test_second_run(migrations)
        print(f"{'PASS' if len(suite.failures) == before else 'FAIL'}: test_second_run")
    for failure in suite.failures:
        print("  " + failure)
    print(f"{suite.count} checks, {len(suite.failures)} failed")
    return 1 if suite.failures else 0


if __name__ == "__main__":
    sys.exit(main())
