#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Keeps the layers of the code base in order. Lowest first: core, a feature's domain, its
// data, its presentation, routing, app. A file never includes from a higher layer, a QML file
// never uses a QML type declared in a higher layer, and our includes are written with their
// path from src/ (tests may also include from tests/).

namespace {

// The layer of a path relative to src/, or -1 outside the layered folders.
int layerOf(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.value(0) == QLatin1String("core"))
        return 0;
    if (parts.value(0) == QLatin1String("features")) {
        const QString layer = parts.value(2);
        if (layer == QLatin1String("domain"))
            return 1;
        if (layer == QLatin1String("data"))
            return 2;
        return 3; // presentation, and features without inner layers (printing)
    }
    if (parts.value(0) == QLatin1String("routing"))
        return 4;
    if (parts.value(0) == QLatin1String("app"))
        return 5;
    return -1;
}

const char* layerName(int layer) {
    static const char* names[] = {"core", "domain", "data", "presentation", "routing", "app"};
    return layer >= 0 && layer < 6 ? names[layer] : "?";
}

QString readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList filesUnder(const QString& dir, const QStringList& patterns) {
    QStringList out;
    QDirIterator it(dir, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// QML type names by the layer that declares them: C++ types registered with QML and QML
// files.
QHash<QString, int> qmlTypes(const QString& src) {
    QHash<QString, int> types;
    static const QRegularExpression cls(QStringLiteral(
        R"(class\s+(\w+)\s*(?:final\s*)?:[^{]*\{[^}]*?\bQML_(?:ELEMENT|SINGLETON)\b)"));
    static const QRegularExpression named(QStringLiteral(R"(QML_NAMED_ELEMENT\((\w+)\))"));
    const QDir root(src);
    for (const QString& file : filesUnder(src, {QStringLiteral("*.h")})) {
        const int layer = layerOf(root.relativeFilePath(file));
        const QString text = readAll(file);
        for (auto m = cls.globalMatch(text); m.hasNext();)
            types.insert(m.next().captured(1), layer);
        for (auto m = named.globalMatch(text); m.hasNext();)
            types.insert(m.next().captured(1), layer);
    }
    for (const QString& file : filesUnder(src, {QStringLiteral("*.qml")}))
        types.insert(QFileInfo(file).completeBaseName(), layerOf(root.relativeFilePath(file)));
    return types;
}

// Every violation under `project` (a folder with src/ and optionally tests/ and bench/).
QStringList layeringViolations(const QString& project) {
    const QString src = project + QStringLiteral("/src");
    const QDir srcDir(src), projectDir(project);
    QStringList violations;
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);

    for (const QString& top :
         {QStringLiteral("src"), QStringLiteral("tests"), QStringLiteral("bench")}) {
        for (const QString& file : filesUnder(project + QLatin1Char('/') + top,
                                              {QStringLiteral("*.h"), QStringLiteral("*.cpp")})) {
            const QString shown = projectDir.relativeFilePath(file);
            const int layer =
                top == QLatin1String("src") ? layerOf(srcDir.relativeFilePath(file)) : 99;
            for (auto m = include.globalMatch(readAll(file)); m.hasNext();) {
                const QString target = m.next().captured(1);
                if (target == QLatin1String("build_config.h") || target.endsWith(".moc"))
                    continue;
                const bool inSrc = QFileInfo::exists(src + QLatin1Char('/') + target);
                const bool inTests = top == QLatin1String("tests") &&
                                     QFileInfo::exists(project + "/tests/" + target);
                if (!inSrc && !inTests) {
                    violations
                        << QStringLiteral("%1: \"%2\" is not a path from src/").arg(shown, target);
                    continue;
                }
                const int targetLayer = inSrc ? layerOf(target) : -1;
                if (targetLayer > layer)
                    violations << QStringLiteral("%1 (%2) includes %3 (%4)")
                                      .arg(shown, layerName(layer), target, layerName(targetLayer));
            }
        }
    }

    const QHash<QString, int> types = qmlTypes(src);
    static const QRegularExpression use(QStringLiteral(R"(\b([A-Z]\w*)\s*[{.])"));
    for (const QString& file : filesUnder(src, {QStringLiteral("*.qml")})) {
        const int layer = layerOf(srcDir.relativeFilePath(file));
        QSet<QString> reported;
        for (auto m = use.globalMatch(readAll(file)); m.hasNext();) {
            const QString name = m.next().captured(1);
            const int typeLayer = types.value(name, -1);
            if (typeLayer > layer && !reported.contains(name)) {
                reported.insert(name);
                violations << QStringLiteral("%1 (%2) uses %3 (%4)")
                                  .arg(projectDir.relativeFilePath(file), layerName(layer), name,
                                       layerName(typeLayer));
            }
        }
    }
    return violations;
}

void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    // The checker itself, on a small tree with one fault each.
    void findsTheFault_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("core includes a feature")
            << "src/core/widgets/shell.cpp" << QByteArray("#include \"features/x/data/x.h\"\n")
            << "src/core/widgets/shell.cpp (core) includes features/x/data/x.h (data)";
        QTest::newRow("core includes routing")
            << "src/core/a.cpp" << QByteArray("#include \"routing/r.h\"\n")
            << "src/core/a.cpp (core) includes routing/r.h (routing)";
        QTest::newRow("domain includes data")
            << "src/features/x/domain/d.h" << QByteArray("#include \"features/x/data/x.h\"\n")
            << "src/features/x/domain/d.h (domain) includes features/x/data/x.h (data)";
        QTest::newRow("domain includes presentation")
            << "src/features/x/domain/d.h"
            << QByteArray("#include \"features/x/presentation/p.h\"\n")
            << "src/features/x/domain/d.h (domain) includes features/x/presentation/p.h "
               "(presentation)";
        QTest::newRow("feature includes the app")
            << "src/features/x/presentation/p.cpp" << QByteArray("#include \"app/startup.h\"\n")
            << "src/features/x/presentation/p.cpp (presentation) includes app/startup.h (app)";
        QTest::newRow("bare include")
            << "src/features/x/data/y.cpp" << QByteArray("#include \"x.h\"\n")
            << "src/features/x/data/y.cpp: \"x.h\" is not a path from src/";
        QTest::newRow("core QML uses an app type")
            << "src/core/widgets/Menu.qml" << QByteArray("Item { x: AppServices.width }\n")
            << "src/core/widgets/Menu.qml (core) uses AppServices (app)";
        QTest::newRow("core QML uses a screen")
            << "src/core/widgets/Frame.qml" << QByteArray("Item { SignIn {} }\n")
            << "src/core/widgets/Frame.qml (core) uses SignIn (presentation)";
    }
    void findsTheFault() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString root = dir.path();
        writeFile(root + "/src/features/x/data/x.h", "#pragma once\n");
        writeFile(root + "/src/features/x/presentation/p.h", "#pragma once\n");
        writeFile(root + "/src/features/x/presentation/SignIn.qml", "Item {}\n");
        writeFile(root + "/src/routing/r.h", "#pragma once\n");
        writeFile(root + "/src/app/startup.h", "#pragma once\n");
        writeFile(
            root + "/src/app/app_services.h",
            "class AppServices : public QObject {\n Q_OBJECT\n QML_ELEMENT\n QML_SINGLETON\n};\n");
        QCOMPARE(layeringViolations(root), QStringList());
        writeFile(root + QLatin1Char('/') + file, text);
        QCOMPARE(layeringViolations(root), QStringList{expected});
    }

    void theCodeBaseKeepsItsLayers() {
        const QStringList violations = layeringViolations(QStringLiteral(OSTRELO_SOURCE_DIR));
        if (!violations.isEmpty())
            qWarning().noquote() << violations.join(QLatin1Char('\n'));
        QCOMPARE(violations.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
