// Runs the fake hosted service on a loopback port, for the application and for checks of
// the real schema against the fake's.
#include "support/fake_service/fake_service.h"
#include "support/fake_service/pg_backend.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Read end at index 0, write end at index 1. The pair is global because a handler given to
// std::signal cannot carry captures. Both stay -1 until quitOnSignals has made the pipe.
int quitPipe[2] = {-1, -1};

// SIGINT and SIGTERM end the event loop, so that the database cluster is stopped and removed
// on the way out.
void quitOnSignals(QCoreApplication& app) {
    // Without a pipe the handlers are not installed, so both signals keep their default action and
    // end the process without running destructors.
    if (::pipe(quitPipe) != 0)
        return;
    // The notifier turns a readable pipe into a Qt event, so quit() runs in the event loop and not
    // inside the signal handler. The byte is left unread, as one activation is enough to leave the
    // loop.
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&app] { app.quit(); });
    // A signal may arrive in the middle of a memory allocation or a Qt call, so the handler does
    // nothing but write(), which is allowed there.
    const auto onSignal = [](int) {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(quitPipe[1], &byte, 1);
    };
    // Installed last, when the pipe and its notifier exist, so the handler has a valid descriptor
    // to write to.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ostrelo-fake-service"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A stand-in for the hosted service on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (default 54321)."),
                                  QStringLiteral("N"), QStringLiteral("54321"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed data: demo."),
                                  QStringLiteral("NAME"));
    const QCommandLineOption log(QStringLiteral("log"),
                                 QStringLiteral("Write every request as a JSON line to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QStringLiteral("The publishable key to accept (default: the build setting "
                       "OSTRELO_FAKE_SERVICE_KEY, " OSTRELO_FAKE_SERVICE_KEY ")."),
        QStringLiteral("KEY"), QStringLiteral(OSTRELO_FAKE_SERVICE_KEY));
    const QCommandLineOption demoPassword(
        QStringLiteral("demo-password"),
        QStringLiteral("Password of the demo accounts (default: the build setting "
                       "OSTRELO_DEMO_PASSWORD, as the application's demo accounts)."),
        QStringLiteral("PASSWORD"), QStringLiteral(OSTRELO_FAKE_DEMO_PASSWORD));
    const QCommandLineOption schema(QStringLiteral("print-schema"),
                                    QStringLiteral("Print the tables and their columns and exit."));
    const QCommandLineOption postgres(
        QStringLiteral("postgres"),
        QStringLiteral("Keep the tables in the project's own migrations on a throw-away "
                       "PostgreSQL 15 cluster (removed at exit) instead of in memory."));
    parser.addOptions({port, seed, log, key, demoPassword, schema, postgres});
    parser.process(app);

    // Answered before a cluster, a log or a port is touched, so the printed tables are those of
    // schemaJson() even when --postgres is given too.
    if (parser.isSet(schema)) {
        std::fputs(QJsonDocument(ostrelo::fake::FakeService::schemaJson())
                       .toJson(QJsonDocument::Indented)
                       .constData(),
                   stdout);
        return 0;
    }
    // The cluster outlives the service that uses it.
    std::unique_ptr<ostrelo::fake::PgCluster> cluster;
    if (parser.isSet(postgres)) {
        // Tested apart from the start below, so that missing server programs give a hint about the
        // package instead of a general start error.
        if (ostrelo::fake::PgCluster::binFolder().isEmpty()) {
            std::fprintf(stderr, "the PostgreSQL 15 server programs are not installed "
                                 "(postgresql-15, see scripts/install-deps.sh)\n");
            return 1;
        }
        QString why;
        cluster = ostrelo::fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "cannot start the database: %s\n", qPrintable(why));
            return 1;
        }
    }
    ostrelo::fake::FakeService service;
    if (cluster)
        service.usePostgres(*cluster);
    service.setPublishableKey(parser.value(key));
    if (parser.isSet(log) && !service.setLogFile(parser.value(log))) {
        std::fprintf(stderr, "cannot write the log file %s\n", qPrintable(parser.value(log)));
        return 1;
    }
    // Seeding comes after usePostgres, so the demo rows go to the chosen store, and before listen,
    // so the first client finds them.
    if (parser.isSet(seed)) {
        if (parser.value(seed) != QLatin1String("demo")) {
            std::fprintf(stderr, "unknown seed %s (known: demo)\n", qPrintable(parser.value(seed)));
            return 1;
        }
        service.seedDemo(parser.value(demoPassword));
    }
    bool ok = false;
    const uint number = parser.value(port).toUInt(&ok);
    // The range is tested before the cast, because quint16 would wrap: 65536 would become port 0
    // and 65537 port 1.
    if (!ok || number > 65535 || !service.listen(quint16(number))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("url %s\nkey %s\n", qPrintable(service.url().toString()),
                qPrintable(service.publishableKey()));
    if (parser.isSet(seed))
        std::printf("demo accounts vorarbeiter@ostrelo.example, worker@ostrelo.example, "
                    "admin@ostrelo.example\n");
    // Into a pipe, stdout is buffered in blocks, and exec() below does not return until the end.
    // Without the flush, a program that waits for the url and key lines would wait for as long as
    // the service runs.
    std::fflush(stdout);
    quitOnSignals(app);
    // Leaving the loop returns from main, which destroys the service first and then the cluster,
    // whose destructor stops the server.
    return app.exec();
}
