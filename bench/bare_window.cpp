// The yardstick of the start to the first frame: a bare Qt Quick window with what the sign-in
// screen shows at the least (a label, two text fields and a button), started and grabbed to
// PNG as `ostrelo --screenshot` does, by the same function (once the scene has settled after
// its first frame). bench/start_ratio.sh runs both and prints the ratio.
//
//   bare_window --size 390x844 --screenshot /tmp/bare.png
#include "app/screenshot.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <cstdio>

namespace {
const char* const windowQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

ApplicationWindow {
    width: 390
    height: 844
    visible: true
    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14
        Label { text: "Welcome back"; font.pixelSize: 24; font.bold: true }
        TextField { Layout.fillWidth: true; placeholderText: "Email" }
        TextField { Layout.fillWidth: true; placeholderText: "Password"; echoMode: TextInput.Password }
        Button { Layout.fillWidth: true; text: "Sign in" }
        Item { Layout.fillHeight: true }
    }
}
)";
} // namespace

int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the first frame to FILE."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("WIDTHxHEIGHT."),
                                  QStringLiteral("WxH"));
    parser.addOptions({screenshot, size});
    parser.process(app);

    // The window takes its size from the start, as the application's does.
    QQmlApplicationEngine engine;
    const auto m = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(size));
    if (m.hasMatch())
        engine.setInitialProperties({{QStringLiteral("width"), m.captured(1).toInt()},
                                     {QStringLiteral("height"), m.captured(2).toInt()}});
    engine.loadData(windowQml);
    if (engine.rootObjects().isEmpty())
        return 2;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (parser.isSet(screenshot))
        ostrelo::saveFirstFrame(window, parser.value(screenshot),
                                [](bool ok, const QString& message) {
                                    std::printf("%s\n", qPrintable(message));
                                    QCoreApplication::exit(ok ? 0 : 1);
                                });
    return app.exec();
}
