#include "core/theme/theme.h"
#include "support/app_harness.h"

#include <QFontInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QRawFont>
#include <QScreen>
#include <QTest>

using namespace ostrelo;

namespace {
// The size of `font` in logical pixels as a fine device (a print at 9600 dpi) renders it;
// screens render whole pixel sizes only.
qreal finePixelSize(const QFont& font) {
    QImage device(1, 1, QImage::Format_ARGB32);
    device.setDotsPerMeterX(qRound(9600 / 0.0254));
    device.setDotsPerMeterY(qRound(9600 / 0.0254));
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    return QRawFont::fromFont(QFont(font, &device)).pixelSize() * screenDpi / device.logicalDpiY();
}
} // namespace

// Runs with only the application's own fonts (no installed ones), so a face that is not
// bundled cannot stand in.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // The type scale keeps its fractional sizes, and each weight has its own face (weight 600
    // the semi-bold one, not a bold or a synthesised face).
    void typeScaleKeepsItsSizesAndFaces_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<qreal>("pixels");
        QTest::addColumn<QString>("face");
        QTest::newRow("titleSmall") << "titleSmall" << 14.5 << "Semi Bold";
        QTest::newRow("bodyLarge") << "bodyLarge" << 15.5 << "Regular";
        QTest::newRow("bodyMedium") << "bodyMedium" << 14.5 << "Regular";
        QTest::newRow("bodySmall") << "bodySmall" << 13.0 << "Regular";
        QTest::newRow("labelMedium") << "labelMedium" << 12.5 << "Semi Bold";
        QTest::newRow("labelSmall") << "labelSmall" << 11.5 << "Semi Bold";
        QTest::newRow("titleMedium") << "titleMedium" << 16.0 << "Semi Bold";
        QTest::newRow("buttonLabel") << "buttonLabel" << 15.0 << "Semi Bold";
        QTest::newRow("headlineSmall") << "headlineSmall" << 22.0 << "Bold";
        QTest::newRow("mono") << "mono" << 13.5 << "Regular";
        QTest::newRow("monoStrong") << "monoStrong" << 13.5 << "SemiBold";
    }
    void typeScaleKeepsItsSizesAndFaces() {
        QFETCH(QString, style);
        QFETCH(qreal, pixels);
        QFETCH(QString, face);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQmlEngine& engine = app.startup->engine();
        auto* theme = engine.singletonInstance<Theme*>(qmlTypeId("Ostrelo", 1, 0, "Theme"));
        QVERIFY(theme);
        const QFont font = theme->property(style.toLatin1()).value<QFont>();
        QCOMPARE(finePixelSize(font), pixels);
        QCOMPARE(QRawFont::fromFont(font).styleName(), face);
        QCOMPARE(QFontInfo(font).styleName(), face);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
