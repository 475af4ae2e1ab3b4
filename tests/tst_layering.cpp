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
//
// Features depend on each other in one direction: each has a rank, and a feature includes
// (or, in QML, uses) only features of a lower rank. Two features of the same rank never use
// each other, so no two features ever include each other. A feature folder without a rank
// is a fault too: a new feature takes its place in the list below.

namespace {

// Lowest first; the features of one line share a rank.
const QList<QStringList>& featureRanks() {
    static const QList<QStringList> ranks = {
        {"auth"},
        {"company"}, // the profile of the signed-in user's company
        {"sites", "columns", "employees", "customers"},
        {"entries", "signup"}, // a new company's first account, with its employee record
        {"documents"},
        {"offers"}, // below the invoices: a quote becomes an invoice in the invoices
        {"invoices", "receipts", "measures", "calendar"},
        {"reports"},
        {"sitelog"},
        {"admin", "settings"},
        {"home", "platform"},
    };
    return ranks;
}

// The feature of a path relative to src/, or empty outside features/.
QString featureOf(const QString& path) {
    const QStringList parts = path.split(QLatin1Char('/'));
    return parts.value(0) == QLatin1String("features") && parts.size() > 2 ? parts.value(1)
                                                                           : QString();
}

// The rank of a feature, or -1 when it has none.
int rankOf(const QString& feature) {
    for (qsizetype i = 0; i < featureRanks().size(); ++i)
        if (featureRanks()[i].contains(feature))
            return int(i);
    return -1;
}

// Why `from` may not use `to` (features, empty outside features/), or empty when it may.
QString featureBreach(const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty() || from == to)
        return QString();
    const int fromRank = rankOf(from), toRank = rankOf(to);
    if (fromRank < 0 || toRank < 0)
        return QString(); // reported once per folder
    if (toRank == fromRank)
        return QStringLiteral("the same rank");
    if (toRank > fromRank)
        return QStringLiteral("a higher rank");
    return QString();
}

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

struct QmlType {
    int layer = -1;
    QString feature; // empty outside features/
};

// QML type names by the layer and feature that declare them: C++ types registered with QML
// and QML files.
QHash<QString, QmlType> qmlTypes(const QString& src) {
    QHash<QString, QmlType> types;
    static const QRegularExpression cls(QStringLiteral(
        R"(class\s+(\w+)\s*(?:final\s*)?:[^{]*\{[^}]*?\bQML_(?:ELEMENT|SINGLETON)\b)"));
    static const QRegularExpression named(QStringLiteral(R"(QML_NAMED_ELEMENT\((\w+)\))"));
    const QDir root(src);
    for (const QString& file : filesUnder(src, {QStringLiteral("*.h")})) {
        const QString path = root.relativeFilePath(file);
        const QmlType type{layerOf(path), featureOf(path)};
        const QString text = readAll(file);
        for (auto m = cls.globalMatch(text); m.hasNext();)
            types.insert(m.next().captured(1), type);
        for (auto m = named.globalMatch(text); m.hasNext();)
            types.insert(m.next().captured(1), type);
    }
    for (const QString& file : filesUnder(src, {QStringLiteral("*.qml")})) {
        const QString path = root.relativeFilePath(file);
        types.insert(QFileInfo(file).completeBaseName(), QmlType{layerOf(path), featureOf(path)});
    }
    return types;
}

// Every violation under `project` (a folder with src/ and optionally tests/ and bench/).
QStringList layeringViolations(const QString& project) {
    const QString src = project + QStringLiteral("/src");
    const QDir srcDir(src), projectDir(project);
    QStringList violations;
    const QStringList features =
        QDir(src + QStringLiteral("/features")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& feature : features)
        if (rankOf(feature) < 0)
            violations << QStringLiteral("src/features/%1 has no rank").arg(feature);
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
                const bool inBench = top == QLatin1String("bench") &&
                                     QFileInfo::exists(project + "/bench/" + target);
                if (!inSrc && !inTests && !inBench) {
                    violations
                        << QStringLiteral("%1: \"%2\" is not a path from src/").arg(shown, target);
                    continue;
                }
                const int targetLayer = inSrc ? layerOf(target) : -1;
                if (targetLayer > layer)
                    violations << QStringLiteral("%1 (%2) includes %3 (%4)")
                                      .arg(shown, layerName(layer), target, layerName(targetLayer));
                const QString from = top == QLatin1String("src")
                                         ? featureOf(srcDir.relativeFilePath(file))
                                         : QString();
                const QString to = inSrc ? featureOf(target) : QString();
                if (const QString breach = featureBreach(from, to); !breach.isEmpty())
                    violations << QStringLiteral("%1 (%2) includes %3 (%4, %5)")
                                      .arg(shown, from, target, to, breach);
            }
        }
    }

    const QHash<QString, QmlType> types = qmlTypes(src);
    static const QRegularExpression use(QStringLiteral(R"(\b([A-Z]\w*)\s*[{.])"));
    for (const QString& file : filesUnder(src, {QStringLiteral("*.qml")})) {
        const QString path = srcDir.relativeFilePath(file);
        const int layer = layerOf(path);
        const QString feature = featureOf(path);
        QSet<QString> reported;
        for (auto m = use.globalMatch(readAll(file)); m.hasNext();) {
            const QString name = m.next().captured(1);
            if (!types.contains(name) || reported.contains(name))
                continue;
            const QmlType type = types.value(name);
            if (type.layer > layer) {
                reported.insert(name);
                violations << QStringLiteral("%1 (%2) uses %3 (%4)")
                                  .arg(projectDir.relativeFilePath(file), layerName(layer), name,
                                       layerName(type.layer));
            } else if (const QString breach = featureBreach(feature, type.feature);
                       !breach.isEmpty()) {
                reported.insert(name);
                violations << QStringLiteral("%1 (%2) uses %3 (%4, %5)")
                                  .arg(projectDir.relativeFilePath(file), feature, name,
                                       type.feature, breach);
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
            << "src/core/widgets/shell.cpp" << QByteArray("#include \"features/sites/data/x.h\"\n")
            << "src/core/widgets/shell.cpp (core) includes features/sites/data/x.h (data)";
        QTest::newRow("core includes routing")
            << "src/core/a.cpp" << QByteArray("#include \"routing/r.h\"\n")
            << "src/core/a.cpp (core) includes routing/r.h (routing)";
        QTest::newRow("domain includes data")
            << "src/features/sites/domain/d.h"
            << QByteArray("#include \"features/sites/data/x.h\"\n")
            << "src/features/sites/domain/d.h (domain) includes features/sites/data/x.h (data)";
        QTest::newRow("domain includes presentation")
            << "src/features/sites/domain/d.h"
            << QByteArray("#include \"features/sites/presentation/p.h\"\n")
            << "src/features/sites/domain/d.h (domain) includes features/sites/presentation/p.h "
               "(presentation)";
        QTest::newRow("feature includes the app")
            << "src/features/sites/presentation/p.cpp" << QByteArray("#include \"app/startup.h\"\n")
            << "src/features/sites/presentation/p.cpp (presentation) includes app/startup.h (app)";
        QTest::newRow("bare include")
            << "src/features/sites/data/y.cpp" << QByteArray("#include \"x.h\"\n")
            << "src/features/sites/data/y.cpp: \"x.h\" is not a path from src/";
        QTest::newRow("feature includes a higher feature")
            << "src/features/sites/data/y.cpp"
            << QByteArray("#include \"features/entries/data/e.h\"\n")
            << "src/features/sites/data/y.cpp (sites) includes features/entries/data/e.h "
               "(entries, a higher rank)";
        QTest::newRow("feature includes one of the same rank")
            << "src/features/receipts/domain/o.h"
            << QByteArray("#include \"features/invoices/domain/i.h\"\n")
            << "src/features/receipts/domain/o.h (receipts) includes features/invoices/domain/i.h "
               "(invoices, the same rank)";
        QTest::newRow("offers include the higher invoices")
            << "src/features/offers/domain/o.h"
            << QByteArray("#include \"features/invoices/domain/i.h\"\n")
            << "src/features/offers/domain/o.h (offers) includes features/invoices/domain/i.h "
               "(invoices, a higher rank)";
        QTest::newRow("feature without a rank")
            << "src/features/print/domain/p.h" << QByteArray("#pragma once\n")
            << "src/features/print has no rank";
        QTest::newRow("feature QML uses a higher feature's type")
            << "src/features/sites/presentation/SitePanel.qml"
            << QByteArray("Item { EntryForm {} }\n")
            << "src/features/sites/presentation/SitePanel.qml (sites) uses EntryForm (entries, a "
               "higher rank)";
        QTest::newRow("feature QML uses a higher feature's C++ type")
            << "src/features/customers/presentation/Row.qml"
            << QByteArray("Item { InvoiceModel { id: m } }\n")
            << "src/features/customers/presentation/Row.qml (customers) uses InvoiceModel "
               "(invoices, a higher rank)";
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
        writeFile(root + "/src/features/sites/data/x.h", "#pragma once\n");
        writeFile(root + "/src/features/sites/presentation/p.h", "#pragma once\n");
        writeFile(root + "/src/features/sites/presentation/SignIn.qml", "Item {}\n");
        // A higher feature uses a lower one, in C++ and in QML: allowed.
        writeFile(root + "/src/features/entries/data/e.h",
                  "#include \"features/sites/data/x.h\"\n");
        writeFile(root + "/src/features/entries/presentation/EntryForm.qml",
                  "Item { SignIn {} }\n");
        writeFile(root + "/src/features/invoices/domain/i.h", "#pragma once\n");
        writeFile(root + "/src/features/invoices/presentation/invoice_model.h",
                  "class InvoiceModel : public QObject {\n Q_OBJECT\n QML_ELEMENT\n};\n");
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
