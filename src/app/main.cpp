#include "screenshot.h"
#include "startup.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(OstreloPlugin)

int main(int argc, char* argv[]) {
    // A screenshot needs no screen: render offscreen unless told otherwise.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Ostrelo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Ostrelo"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Ostrelo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ostrelo — the daily site log"));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the first frame to FILE (PNG) and exit."),
                                        QStringLiteral("FILE"));
    parser.addOption(screenshot);
    parser.process(app);

    try {
        ostrelo::StartupOptions options;
        if (parser.isSet(screenshot))
            options.preferences = std::make_shared<ostrelo::MemoryPreferenceStore>();
        ostrelo::Startup startup(std::move(options));
        QQuickWindow* window = startup.window();
        if (!window) {
            std::fprintf(stderr, "ostrelo: the root view could not be loaded\n");
            return 1;
        }
        if (parser.isSet(screenshot)) {
            ostrelo::saveFirstFrame(window, parser.value(screenshot), [](bool ok, const QString& message) {
                std::fprintf(ok ? stdout : stderr, "%s\n", qPrintable(message));
                QCoreApplication::exit(ok ? 0 : 1);
            });
        }
        return app.exec();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ostrelo: start-up failed: %s\n", error.what());
        return 1;
    }
}
