// Preparing a picked 4000×3000 camera photo (decode, shrink to 1600, JPEG quality 72),
// measured beside libvips' vipsthumbnail doing the same to the same file in the same run.
// Each case reads the file and writes the result, as vipsthumbnail does; vipsthumbnail also
// pays for starting its process, which a user pays too when a tool is run per photo.
#include "core/data/image_preparation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace ostrelo;

namespace {

QTemporaryDir& workDir() {
    static QTemporaryDir dir;
    return dir;
}

// A photo-like picture: smooth shapes with fine noise, so that the file has the size and
// entropy of a real camera photo (a few MB).
QString photoFile() {
    static const QString path = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QRandomGenerator random(42);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const int n = int(random.bounded(24));
                const int r = int(128 + 100 * std::sin(x / 300.0)) + n;
                const int g = int(128 + 100 * std::cos(y / 200.0)) + n;
                const int b = int(128 + 80 * std::sin((x + y) / 500.0)) + n;
                line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
            }
        }
        const QString file = workDir().filePath(QStringLiteral("photo.jpg"));
        image.save(file, "JPEG", 92);
        return file;
    }();
    return path;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

void BM_PreparePhoto(benchmark::State& state) {
    const QString in = photoFile();
    const QString out = workDir().filePath(QStringLiteral("ours.jpg"));
    for (auto _ : state) {
        const PreparedImage prepared = prepareImage(readAll(in));
        if (prepared.size != QSize(1600, 1200)) {
            state.SkipWithError("unexpected size");
            break;
        }
        writeAll(out, prepared.bytes);
    }
}
BENCHMARK(BM_PreparePhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: decoding at full size first, then scaling with averaging (what the
// preparation does for formats that cannot decode straight to a smaller size).
void BM_FullDecodeThenScale(benchmark::State& state) {
    const QString in = photoFile();
    for (auto _ : state) {
        QImage image = QImage::fromData(readAll(in));
        image = image.scaled(1600, 1200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 72);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_FullDecodeThenScale)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: libvips (Debian's libvips-tools).
void BM_Vipsthumbnail(benchmark::State& state) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (tool.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed (scripts/install-deps.sh)");
        return;
    }
    const QString in = photoFile();
    const QString out = workDir().filePath(QStringLiteral("vips.jpg"));
    for (auto _ : state) {
        const int code =
            QProcess::execute(tool, {in, QStringLiteral("--size"), QStringLiteral("1600"),
                                     QStringLiteral("-o"), out + QStringLiteral("[Q=72]")});
        if (code != 0) {
            state.SkipWithError("vipsthumbnail failed");
            break;
        }
    }
    if (QImageReader(out).size() != QSize(1600, 1200))
        state.SkipWithError("vipsthumbnail made another size");
}
BENCHMARK(BM_Vipsthumbnail)->Unit(benchmark::kMillisecond)->UseRealTime();

// What starting vipsthumbnail costs without any image, to read its own share of the time
// above.
void BM_VipsthumbnailStart(benchmark::State& state) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (tool.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed (scripts/install-deps.sh)");
        return;
    }
    for (auto _ : state)
        QProcess::execute(tool, {QStringLiteral("--vips-version")});
}
BENCHMARK(BM_VipsthumbnailStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
