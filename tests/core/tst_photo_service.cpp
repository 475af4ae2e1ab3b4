/*
 * Checks the way a photo takes from a picker to an attachment. prepareImage gets raw bytes and
 * gives back an upright JPEG whose longer side is at most 1600, the unchanged input, or a refusal
 * with its problem; the first tests call it directly on generated files and decode what comes out.
 * PhotoService runs that preparation over what its picker returns, so the later tests build it
 * with a fake picker, no camera and a fixed clock. Its calls are coroutines, and test::await runs
 * the event loop until they finish.
 */
#include "core/data/file_dialog_picker.h"
#include "core/data/image_preparation.h"
#include "core/data/photo_service.h"
#include "core/data/photo_sources.h"
#include "support/photo_fixtures.h"
#include "support/test_support.h"

#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace ostrelo;
using Outcome = PreparedImage::Outcome;
using Problem = PreparedImage::Problem;
namespace fx = ostrelo::test::photos;

// The columns of hostileFilesNeverHurt hold these enums as metatypes. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(PreparedImage::Outcome)
Q_DECLARE_METATYPE(PreparedImage::Problem)

namespace {

// Reads bytes back with a plain QImageReader. The reader does not apply EXIF orientation unless
// told to, so sizes and colours seen through it are those of the stored pixels: a photo that was
// merely tagged as turned would fail the upright tests. Bytes that cannot be read give a null
// image.
QImage decoded(const QByteArray& bytes, QByteArray* format = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before read(), because a reader with no further image to read may report an empty
    // format.
    if (format)
        *format = reader.format();
    return reader.read();
}

// A picker that gives what the test chose, or nothing (the user cancelled).
class FakePicker final : public ImagePicker {
public:
    QList<PickedImage> next;
    int calls = 0;
    bool lastMultiple = false;
    // Records how it was called and finishes without suspending. The list is copied out, so a
    // later call gives the same pictures again until the test sets others.
    QCoro::Task<QList<PickedImage>> pickImages(bool multiple) override {
        ++calls;
        lastMultiple = multiple;
        co_return next;
    }
};

// The picker and the clock come before the service because members are built in the order they are
// declared and the service takes both. The test keeps its own pointer to the picker, to set the
// next pick and to read the call count afterwards.
struct Service {
    std::shared_ptr<FakePicker> picker = std::make_shared<FakePicker>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    PhotoService service{picker, std::make_shared<NoCamera>(), clock};
};

} // namespace

class TestPhotoService : public QObject {
    Q_OBJECT
private slots:
    void preparesToTheLongerSide_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QSize>("expected");
        // The longer side comes down to 1600 and the other follows in proportion: 1600 / 4000 is
        // 0.4, and 3000 × 0.4 is 1200.
        QTest::newRow("4000x3000 photo") << fx::jpeg(4000, 3000) << QSize(1600, 1200);
        QTest::newRow("1200x900 keeps its size") << fx::jpeg(1200, 900) << QSize(1200, 900);
        QTest::newRow("portrait 3000x4000") << fx::jpeg(3000, 4000) << QSize(1200, 1600);
        QTest::newRow("square 2400x2400") << fx::jpeg(2400, 2400) << QSize(1600, 1600);
        QTest::newRow("exactly 1600 wide") << fx::jpeg(1600, 1000) << QSize(1600, 1000);
        // 100 × 1600 / 1700 is 94.1, which becomes 94. The row also shows that a PNG comes out as
        // a JPEG.
        QTest::newRow("PNG 1700x100")
            << fx::encoded(fx::picture(1700, 100), "PNG") << QSize(1600, 94);
        QTest::newRow("EXIF turned 400x200 stored")
            << fx::jpegWithOrientation(400, 200, 6) << QSize(200, 400);
        // The limit applies to the upright picture: 3200x1600 turned is 1600x3200, and halving it
        // gives 800x1600.
        QTest::newRow("EXIF turned 3200x1600 stored")
            << fx::jpegWithOrientation(3200, 1600, 6) << QSize(800, 1600);
    }
    void preparesToTheLongerSide() {
        QFETCH(QByteArray, input);
        QFETCH(QSize, expected);
        const PreparedImage prepared = prepareImage(input);
        QCOMPARE(prepared.outcome, Outcome::Prepared);
        // The reported size and the size of the encoded pixels are checked apart, since either
        // could be wrong alone.
        QCOMPARE(prepared.size, expected);
        QByteArray format;
        const QImage image = decoded(prepared.bytes, &format);
        QCOMPARE(format, QByteArray("jpeg"));
        QCOMPARE(image.size(), expected);
    }

    void reencodesAtQuality72() {
        // A photo that needs no shrinking is still re-encoded: the bytes are exactly those of
        // its pixels written at quality 72.
        const QByteArray original = fx::jpeg(1200, 900, 95);
        const PreparedImage prepared = prepareImage(original);
        QCOMPARE(prepared.outcome, Outcome::Prepared);
        QVERIFY(prepared.bytes != original);
        // Byte equality works because both sides start from the same decoded pixels and use the
        // same encoder. The comparison with quality 90 shows that the quality really changes the
        // bytes, so the match at 72 means something.
        QCOMPARE(prepared.bytes, fx::encoded(decoded(original), "JPEG", 72));
        QVERIFY(prepared.bytes != fx::encoded(decoded(original), "JPEG", 90));
    }

    void turnsPhotosUpright() {
        // Stored landscape with red on the left; the camera says "turn clockwise", so red
        // ends up at the top.
        const QImage image = decoded(prepareImage(fx::jpegWithOrientation(400, 200, 6)).bytes);
        QCOMPARE(image.size(), QSize(200, 400));
        // Both points lie 60 pixels or less from an end of the 400 high picture, far from the
        // middle where the colours meet. The thresholds leave room for JPEG loss.
        const QColor top = image.pixelColor(100, 60);
        const QColor bottom = image.pixelColor(100, 340);
        QVERIFY2(top.red() > 150 && top.blue() < 100, qPrintable(top.name()));
        QVERIFY2(bottom.blue() > 150 && bottom.red() < 100, qPrintable(bottom.name()));
    }

    void transparencyBecomesWhite() {
        const PreparedImage prepared =
            prepareImage(fx::encoded(fx::picture(200, 100, true), "PNG"));
        // JPEG has no alpha channel, so see-through pixels need a background before encoding. The
        // limit is 240 rather than 255 because the compression may shift white a little.
        const QColor corner = decoded(prepared.bytes).pixelColor(10, 92);
        QVERIFY2(corner.lightness() > 240, qPrintable(corner.name()));
    }

    void hostileFilesNeverHurt_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<Problem>("problem");
        const QByteArray whole = fx::jpeg(1200, 900);
        QTest::newRow("zero bytes") << QByteArray() << Outcome::Refused << Problem::Empty;
        // 50000 × 50000 is 2.5 billion pixels, about 10 GB at four bytes each, so the declared
        // size has to be enough for a refusal.
        QTest::newRow("PNG declaring 50000x50000")
            << fx::pngDeclaring(50000, 50000) << Outcome::Refused << Problem::TooLarge;
        QTest::newRow("JPEG declaring 50000x50000")
            << fx::jpegDeclaring(50000, 50000) << Outcome::Refused << Problem::TooLarge;
        QTest::newRow("PDF named .jpg") << fx::pdf() << Outcome::Refused << Problem::NotAPhoto;
        QTest::newRow("text") << QByteArray("just some text, not a picture") << Outcome::Refused
                              << Problem::NotAPhoto;
        QTest::newRow("SVG drawing") << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                                   "width=\"10\" height=\"10\"/>")
                                     << Outcome::Refused << Problem::NotAPhoto;
        // A cut in the pixel data still leaves a picture of full size, so the photo is accepted; a
        // cut in the header, as in the next row, leaves nothing to decode.
        QTest::newRow("JPEG cut after 60 %")
            << whole.left(whole.size() * 6 / 10) << Outcome::Prepared << Problem::None;
        QTest::newRow("JPEG cut inside its header")
            << whole.left(40) << Outcome::Refused << Problem::Unreadable;
        // FFDA starts the scan and FFD9 ends the image: the headers stay whole and the pixels are
        // gone.
        QTest::newRow("JPEG header without a scan")
            << whole.left(whole.indexOf(QByteArray::fromHex("FFDA"))) + QByteArray::fromHex("FFD9")
            << Outcome::Refused << Problem::Unreadable;
        QTest::newRow("PNG of 64x48 without its pixels")
            << fx::pngDeclaring(64, 48) << Outcome::KeptAsPicked << Problem::None;
    }
    void hostileFilesNeverHurt() {
        QFETCH(QByteArray, input);
        QFETCH(Outcome, outcome);
        QFETCH(Problem, problem);
        const PreparedImage prepared = prepareImage(input);
        QCOMPARE(prepared.outcome, outcome);
        QCOMPARE(prepared.problem, problem);
        if (outcome == Outcome::Refused)
            QVERIFY(prepared.bytes.isEmpty());
        if (outcome == Outcome::KeptAsPicked)
            QCOMPARE(prepared.bytes, input);
        // The one row that ends as Prepared was cut from a 1200x900 photo. A new row with another
        // size needs its own expectation here.
        if (outcome == Outcome::Prepared)
            QCOMPARE(decoded(prepared.bytes).size(), QSize(1200, 900));
    }

    void pickingCancelledGivesNothing() {
        Service s;
        QSignalSpy progress(&s.service, &PhotoService::preparing);
        const PhotoPick pick = test::await(s.service.pickFrom(PhotoSource::Gallery));
        QCOMPARE(s.picker->calls, 1);
        QVERIFY(s.picker->lastMultiple);
        QVERIFY(pick.attachments.isEmpty());
        QVERIFY(pick.problems.isEmpty());
        QCOMPARE(progress.count(), 0);
        // Cancelling gives nullopt, while a refused file throws a Failure, as
        // logoBytesAreRefusedWithTheReason shows.
        QCOMPARE(test::await(s.service.pickImageBytes(PhotoSource::Gallery)), std::nullopt);
    }

    void preparationLeavesTheUserInterfaceThreadFree() {
        Service s;
        s.picker->next = {PickedImage{"big.jpg", {}, fx::jpeg(4000, 3000)}};
        // -1 stands for no signal yet, so that it differs from the 0 reported when preparation
        // begins.
        int done = -1;
        connect(&s.service, &PhotoService::preparing, &s.service, [&](int d, int) { done = d; });
        QCoro::Task<PhotoPick> pick = s.service.pickFrom(PhotoSource::Gallery);
        // An event posted now is handled while the photo is still being prepared.
        bool handledWhilePreparing = false;
        QTimer::singleShot(0, &s.service, [&] { handledWhilePreparing = done == 0; });
        // Waiting runs the event loop, which lets the timer fire. It must see done at 0, after the
        // first signal and before the photo is finished; work on this thread would hold the timer
        // back until done was 1.
        QCOMPARE(test::await(std::move(pick)).attachments.size(), 1);
        QCOMPARE(done, 1);
        QVERIFY(handledWhilePreparing);
    }

    void picksSeveralInOrderAndExplainsTheRest() {
        QTemporaryDir dir;
        // Gives a pick with a path and no bytes, so the service has to read the file itself.
        const auto write = [&dir](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            return PickedImage{name, file.fileName(), {}};
        };
        Service s;
        s.picker->next = {write("wide.jpg", fx::jpeg(4000, 3000)), write("report.jpg", fx::pdf()),
                          write("small.png", fx::encoded(fx::picture(300, 200), "PNG")),
                          write("bomb.png", fx::pngDeclaring(50000, 50000)),
                          PickedImage{"gone.jpg", dir.filePath("gone.jpg"), {}}};
        QSignalSpy progress(&s.service, &PhotoService::preparing);
        const PhotoPick pick = test::await(s.service.pickFrom(PhotoSource::Gallery));
        QCOMPARE(pick.attachments.size(), 2);
        QCOMPARE(decoded(*pick.attachments[0].bytes).size(), QSize(1600, 1200));
        QCOMPARE(decoded(*pick.attachments[1].bytes).size(), QSize(300, 200));
        for (const Attachment& a : pick.attachments) {
            QVERIFY(!a.id.isEmpty());
            QCOMPARE(a.capturedAt, test::pinnedNow());
            QVERIFY(!a.isStored());
            QVERIFY(!a.url);
            QVERIFY(a.caption.isEmpty());
        }
        QVERIFY(pick.attachments[0].id != pick.attachments[1].id);
        // Problems keep the order of the picks, and a bad file does not stop those after it.
        QCOMPARE(pick.problems, QStringList({"report.jpg is not a photo.",
                                             "bomb.png is too large (50000 × 50000 pixels).",
                                             "gone.jpg could not be read."}));
        // Five files give six signals: one at the start and one after each file, refused or not.
        QCOMPARE(progress.count(), 6);
        QCOMPARE(progress.last(), QVariantList({5, 5}));
    }

    void logoBytesAreRefusedWithTheReason() {
        Service s;
        s.picker->next = {PickedImage{"logo.pdf", {}, fx::pdf()}};
        try {
            test::await(s.service.pickImageBytes(PhotoSource::Gallery));
            QFAIL("a PDF became a logo");
        } catch (const Failure& failure) {
            QCOMPARE(failure.message(), QStringLiteral("logo.pdf is not a photo."));
        }
        QVERIFY(!s.picker->lastMultiple);
        // The name says PNG and the content is JPEG; the content decides. 2000x500 shrinks by 0.8
        // to 1600x400.
        s.picker->next = {PickedImage{"logo.png", {}, fx::jpeg(2000, 500)}};
        const auto bytes = test::await(s.service.pickImageBytes(PhotoSource::Gallery));
        QVERIFY(bytes);
        QCOMPARE(decoded(*bytes).size(), QSize(1600, 400));
    }

    void withoutACameraTheCameraGivesNothing() {
        Service s;
        QVERIFY(!s.service.hasCamera());
        QVERIFY(test::await(s.service.pickFrom(PhotoSource::Camera)).attachments.isEmpty());
        // A missing camera does not fall back to the picker.
        QCOMPARE(s.picker->calls, 0);
        QCOMPARE(askPhotoSource(), PhotoSource::Gallery);
    }

    void fileDialogNeedsAWidgetApplication() {
        // The tests run without widgets: the dialog is not shown and nothing is picked.
        QTest::ignoreMessage(QtWarningMsg, "the file dialog needs a QApplication");
        FileDialogImagePicker picker;
        QVERIFY(test::await(picker.pickImages(true)).isEmpty());
    }

    void theServiceIsOneSourceWithAnInjectedPicker() {
        auto picker = std::make_shared<FakePicker>();
        // The cast makes the override's type match what the provider holds, a pointer to the
        // interface.
        test::TestRegistry registry(
            {Override::value(imagePicker, std::shared_ptr<ImagePicker>(picker))});
        auto service = registry->read(photoService);
        QCOMPARE(service, registry->read(photoService));
        picker->next = {PickedImage{"a.jpg", {}, fx::jpeg(100, 80)}};
        const PhotoPick pick = test::await(service->pickFrom(PhotoSource::Gallery));
        QCOMPARE(pick.attachments.size(), 1);
        QCOMPARE(pick.attachments[0].capturedAt, test::pinnedNow());
    }
};

// This macro chooses the application class by the Qt modules in use;
// fileDialogNeedsAWidgetApplication holds while that is not a QApplication.
QTEST_MAIN(TestPhotoService)
#include "tst_photo_service.moc"
