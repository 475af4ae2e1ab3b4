"""A throw-away PostgreSQL 15 cluster for the tests of the hosted service's SQL.

The cluster lives in a temporary folder, listens on a Unix socket in that folder only, and
is stopped and removed when the `with` block ends, also when a test fails or the run is
interrupted. The server refuses to run as root, so under root (as in CI) it runs as the
unprivileged user `nobody`, or as a system user this module creates when `nobody` is missing.
"""

import os
import pwd
import shutil
import signal
import subprocess
import tempfile

PG_BIN_CANDIDATES = ["/usr/lib/postgresql/15/bin"]
SKIP = 77  # the exit code ctest reads as "skipped" (SKIP_RETURN_CODE)


class SqlError(Exception):
    def __init__(self, sqlstate, message):
        super().__init__(f"{sqlstate}: {message}")
        self.sqlstate = sqlstate
        self.message = message


def pg_bin():
    for folder in [os.environ.get("OSTRELO_PG_BIN", "")] + PG_BIN_CANDIDATES:
        if folder and os.path.exists(os.path.join(folder, "initdb")):
            return folder
    return None


def _server_user():
    """The user the server runs as: the current one, or an unprivileged one under root."""
    if os.geteuid() != 0:
        return None
    for name in ("nobody", "ostrelo-pg"):
        try:
            return pwd.getpwnam(name)
        except KeyError:
            pass
    subprocess.run(["useradd", "--system", "--no-create-home", "--shell", "/usr/sbin/nologin",
                    "ostrelo-pg"], check=True)
    return pwd.getpwnam("ostrelo-pg")


class _Interrupted(BaseException):
    pass


def _raise_interrupted(signum, _frame):
    raise _Interrupted(f"signal {signum}")


class Cluster:
    def __init__(self):
        self.bin = pg_bin()
        if self.bin is None:
            raise RuntimeError("PostgreSQL 15 server not found (install postgresql-15)")
        self.root = None
        self.started = False
        self.user = _server_user()

    # -- life cycle -----------------------------------------------------------------------

    def __enter__(self):
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, _raise_interrupted)
        # Under root the server's user must reach the folder: /tmp, whatever TMPDIR says.
        self.root = tempfile.mkdtemp(prefix="ostrelo-pg-",
                                     dir="/tmp" if self.user is not None else None)
        os.chmod(self.root, 0o755)
        self.data = os.path.join(self.root, "data")
        self.socket = os.path.join(self.root, "socket")
        os.mkdir(self.socket)
        if self.user is not None:
            os.chown(self.root, self.user.pw_uid, self.user.pw_gid)
            os.chown(self.socket, self.user.pw_uid, self.user.pw_gid)
        try:
            self._server("initdb", "-D", self.data, "-U", "supabase_admin", "-A", "trust",
                         "-E", "UTF8", "--locale=C", "--no-sync")
            options = (f"-c listen_addresses='' -c unix_socket_directories={self.socket} "
                       "-c fsync=off -c synchronous_commit=off -c full_page_writes=off "
                       "-c shared_buffers=16MB -c max_connections=20 -c max_wal_senders=0 "
                       "-c wal_level=minimal")
            self._server("pg_ctl", "-D", self.data, "-l", os.path.join(self.root, "server.log"),
                         "-o", options, "-w", "-t", "30", "start")
            self.started = True
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_exc):
        try:
            if self.started:
                self._server("pg_ctl", "-D", self.data, "-m", "immediate", "-w", "-t", "30",
                             "stop", check=False)
                self.started = False
        finally:
            if self.root:
                shutil.rmtree(self.root, ignore_errors=True)
                self.root = None
        return False

    def server_log(self):
        try:
            with open(os.path.join(self.root, "server.log"), encoding="utf-8") as f:
                return f.read()
        except OSError:
            return ""

    def _server(self, tool, *args, check=True):
        kwargs = {}
        if self.user is not None:
            kwargs = {"user": self.user.pw_uid, "group": self.user.pw_gid, "extra_groups": []}
        result = subprocess.run([os.path.join(self.bin, tool), *args], cwd=self.root,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                env={"PATH": "/usr/bin:/bin", "LC_ALL": "C"}, **kwargs)
        if check and result.returncode != 0:
            raise RuntimeError(f"{tool} failed:\n{result.stdout}")
        return result

    # -- running SQL ----------------------------------------------------------------------

    def psql(self, sql, user="postgres", database="ostrelo"):
        """Runs SQL in one session, stopping at the first error.

        Returns the rows of the last statement that printed any (tuples only, fields split
        on '|'); raises SqlError with the SQLSTATE and message of the first error."""
        script = "\\set VERBOSITY verbose\n" + sql
        result = subprocess.run(
            [os.path.join(self.bin, "psql"), "-X", "-q", "-A", "-t", "-F", "|",
             "-v", "ON_ERROR_STOP=1", "-h", self.socket, "-U", user, "-d", database],
            input=script, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env={"PATH": "/usr/bin:/bin", "LC_ALL": "C", "PGCONNECT_TIMEOUT": "10"})
        if result.returncode != 0:
            for line in result.stderr.splitlines():
                if line.startswith(("ERROR:", "FATAL:")):
                    body = line.split(":", 1)[1].strip()
                    code, _, message = body.partition(": ")
                    raise SqlError(code, message)
            raise SqlError("?????", result.stderr.strip())
        lines = [line for line in result.stdout.splitlines() if line != ""]
        return [line.split("|") for line in lines]

    def dump_schema(self, database="ostrelo"):
        result = subprocess.run(
            [os.path.join(self.bin, "pg_dump"), "--schema-only", "--no-owner", "-h", self.socket,
             "-U", "supabase_admin", database],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env={"PATH": "/usr/bin:/bin", "LC_ALL": "C"})
        if result.returncode != 0:
            raise RuntimeError(result.stderr)
        return result.stdout

    def prepare_service(self, shim_path, migrations_dir):
        """An empty database with the service's shim, then every migration in name order."""
        self.psql("create role postgres login createrole createdb;\n"
                  "create database ostrelo owner postgres;\n", user="supabase_admin",
                  database="postgres")
        with open(shim_path, encoding="utf-8") as f:
            self.psql(f.read(), user="supabase_admin")
        self.apply_migrations(migrations_dir)

    def apply_migrations(self, migrations_dir):
        for name in migration_files(migrations_dir):
            with open(os.path.join(migrations_dir, name), encoding="utf-8") as f:
                try:
                    self.psql("begin;\n" + f.read() + "\ncommit;\n")
                except SqlError as e:
                    raise RuntimeError(f"migration {name} failed: {e}") from e


def migration_files(migrations_dir):
    return sorted(n for n in os.listdir(migrations_dir) if n.endswith(".sql"))
