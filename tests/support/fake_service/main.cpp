// Runs the fake hosted service on a loopback port, for the application and for checks of
// the real schema against the fake's.
#include "support/fake_service/fake_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <cstdio>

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
    parser.addOptions({port, seed, log, key, demoPassword, schema});
    parser.process(app);

    if (parser.isSet(schema)) {
        std::fputs(QJsonDocument(ostrelo::fake::FakeService::schemaJson())
                       .toJson(QJsonDocument::Indented)
                       .constData(),
                   stdout);
        return 0;
    }
    ostrelo::fake::FakeService service;
    service.setPublishableKey(parser.value(key));
    if (parser.isSet(log) && !service.setLogFile(parser.value(log))) {
        std::fprintf(stderr, "cannot write the log file %s\n", qPrintable(parser.value(log)));
        return 1;
    }
    if (parser.isSet(seed)) {
        if (parser.value(seed) != QLatin1String("demo")) {
            std::fprintf(stderr, "unknown seed %s (known: demo)\n", qPrintable(parser.value(seed)));
            return 1;
        }
        service.seedDemo(parser.value(demoPassword));
    }
    bool ok = false;
    const uint number = parser.value(port).toUInt(&ok);
    if (!ok || number > 65535 || !service.listen(quint16(number))) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%s\n", qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("url %s\nkey %s\n", qPrintable(service.url().toString()),
                qPrintable(service.publishableKey()));
    if (parser.isSet(seed))
        std::printf("demo accounts vorarbeiter@ostrelo.example, worker@ostrelo.example, "
                    "admin@ostrelo.example\n");
    std::fflush(stdout);
    return app.exec();
}
