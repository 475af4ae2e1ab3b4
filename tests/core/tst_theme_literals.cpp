/*
 * Scans QML text line by line for corner radii and colours written as literals, and fails if a QML
 * file under the source directory holds one. One helper strips a comment from a line, a second
 * runs a set of patterns over what is left and returns the offending places. The test class uses
 * that second helper twice: on short snippets with a known number of hits, then on the real files.
 * The snippets pin down what counts as a literal, so a changed pattern shows there too.
 */
#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Corner radii and colours come from the theme (src/core/theme), so that every screen follows
// one design and both modes: a QML file names a Theme token, a value passed in, or a share of
// an item's size (`height / 2` for a circle), never a number or a colour of its own.

namespace {

// The slashes must open the line or follow white space, so those right after a colon, as in a web
// address, stay. The removal works on a copy because it alters the string it is called on.
QString withoutComment(const QString& line) {
    static const QRegularExpression comment(QStringLiteral(R"((^|\s)//.*$)"));
    return QString(line).remove(comment);
}

// The places in `qml` where a radius or a colour is written as a literal, as "line: text".
QStringList literalsIn(const QString& qml) {
    // The value ends at ";" or "}", so "Rectangle { radius: 12 }" yields "12" once trimmed, and
    // the leading \w* lets "cornerRadius" match as well.
    static const QRegularExpression radius(QStringLiteral(R"(\b\w*[rR]adius\s*:\s*([^;}\n]+))"));
    // A value with a letter in it fails this pattern: "8 + 4" is a literal, "height / 2" is not.
    static const QRegularExpression onlyNumbers(QStringLiteral(R"(^[\d\s.+\-*/()]+$)"));
    // Zero, also as "0.0" or "(0)", means no rounding and is let through.
    static const QRegularExpression zero(QStringLiteral(R"(^\(?\s*0(\.0+)?\s*\)?$)"));
    static const QRegularExpression colourCall(
        QStringLiteral(R"(\bQt\.(rgba|rgb|hsla|hsl|hsva|hsv|color)\s*\()"));
    static const QRegularExpression hex(QStringLiteral(R"("#[0-9A-Fa-f]{3,8}")"));
    static const QRegularExpression colourLine(QStringLiteral(R"([cC]olou?r\s*:(.*))"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([A-Za-z]+)")re"));

    QStringList found;
    const QStringList lines = qml.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = withoutComment(lines[i]);
        bool literal = false;
        for (auto it = radius.globalMatch(line); it.hasNext();) {
            const QString value = it.next().captured(1).trimmed();
            if (onlyNumbers.match(value).hasMatch() && !zero.match(value).hasMatch())
                literal = true;
        }
        if (colourCall.match(line).hasMatch() || hex.match(line).hasMatch())
            literal = true;
        // Only quoted words after the colon of a colour property are looked at, and they must be
        // real colour names: "filled" in a condition passes, "white" does not.
        if (const auto colour = colourLine.match(line); colour.hasMatch())
            for (auto it = quoted.globalMatch(colour.captured(1)); it.hasNext();) {
                const QString name = it.next().captured(1);
                // Qt counts "transparent" among its valid colour names, so it needs an exemption
                // of its own.
                if (name.compare(QLatin1String("transparent"), Qt::CaseInsensitive) != 0 &&
                    QColor::isValidColorName(name))
                    literal = true;
            }
        // A line gives one entry however many literals it holds, numbered from 1 and with its
        // comment still in place.
        if (literal)
            found << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
    }
    return found;
}

} // namespace

class TestThemeLiterals : public QObject {
    Q_OBJECT
private slots:
    void findsLiterals_data() {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<int>("count");
        QTest::newRow("literal radius") << "Rectangle { radius: 12 }" << 1;
        QTest::newRow("radius arithmetic of numbers") << "radius: 8 + 4" << 1;
        QTest::newRow("property default") << "property real cornerRadius: 10" << 1;
        QTest::newRow("theme radius") << "radius: Theme.radiusCard" << 0;
        QTest::newRow("circle") << "width: 28; height: 28; radius: height / 2" << 0;
        QTest::newRow("passed in") << "radius: root.radius" << 0;
        QTest::newRow("no rounding") << "property real radius: 0" << 0;
        QTest::newRow("hex colour") << "color: \"#FFFFFF\"" << 1;
        QTest::newRow("hex in a condition") << "color: dark ? \"#0F1B2D\" : Theme.surface" << 1;
        QTest::newRow("rgba") << "color: Qt.rgba(0, 0, 0, 0.45)" << 1;
        QTest::newRow("named colour") << "border.color: \"white\"" << 1;
        QTest::newRow("transparent") << "color: \"transparent\"" << 0;
        QTest::newRow("theme colour") << "color: Theme.onPrimary" << 0;
        QTest::newRow("darker theme colour") << "color: Qt.darker(Theme.primary, 1.15)" << 0;
        QTest::newRow("commented out") << "// color: \"#FFFFFF\"" << 0;
        QTest::newRow("a word that is no colour") << "color: kind === \"filled\" ? a : b" << 0;
    }
    void findsLiterals() {
        QFETCH(QString, qml);
        QFETCH(int, count);
        QCOMPARE(literalsIn(qml).size(), count);
    }

    void sourcesUseThemeTokens() {
        const QString src = QStringLiteral(OSTRELO_SOURCE_DIR "/src");
        QStringList offences;
        int files = 0;
        QDirIterator it(src, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            for (const QString& place : literalsIn(QString::fromUtf8(file.readAll())))
                offences << path.mid(src.size() + 1) + QLatin1Char(':') + place;
        }
        // Guards against a wrong source directory: with no files found the list of offences would
        // be empty and the test would pass.
        QVERIFY(files > 50);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestThemeLiterals)
#include "tst_theme_literals.moc"
