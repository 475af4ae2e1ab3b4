/*
 * Checks photos on the screen: the size they are decoded to, the links they may be loaded from,
 * and how the grid, the strip and the gallery answer taps, keys and the wheel. The first tests
 * call decodePhoto and PhotoLoader directly. The others start the application at the sign-in page,
 * place a piece of QML in its window, set its photos or attachment property and find the inner
 * items by object name. Loading and animation go on after a call returns, so their results are
 * awaited with the QTRY macros. The placed element is deleted while the harness still lives.
 */
#include "core/data/store/local_store.h"
#include "core/domain/attachment.h"
#include "core/widgets/photo_image_provider.h"
#include "core/widgets/photo_loader.h"
#include "support/app_harness.h"
#include "support/photo_fixtures.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

using namespace ostrelo;
namespace fx = ostrelo::test::photos;

namespace {

// A photo as it is just after picking: its bytes are in memory and it has no link.
Attachment photo(const QByteArray& bytes, const QString& caption = {}) {
    Attachment a = Attachment::picked(bytes, test::pinnedNow());
    a.caption = caption;
    return a;
}

// A photo as it is once stored: a path and a link but no bytes, so showing it means loading it.
Attachment linked(const QString& url) {
    Attachment a;
    a.id = QStringLiteral("stored-1");
    a.storagePath = QStringLiteral("entry/stored-1.jpg");
    a.url = url;
    return a;
}

// Gives pictures that differ in colour, starting over after the sixth. Captions count from 1 while
// indexes count from 0, so the photo at index 1 is "Photo 2"; the gallery and removal tests rely
// on that.
QList<Attachment> photos(int count) {
    static const QList<QColor> colours = {Qt::red,        Qt::darkGreen, Qt::blue,
                                          Qt::darkYellow, Qt::magenta,   Qt::darkCyan};
    QList<Attachment> out;
    for (int i = 0; i < count; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(colours.at(i % colours.size()));
        out << photo(fx::encoded(image, "JPEG"), QStringLiteral("Photo %1").arg(i + 1));
    }
    return out;
}

// Puts a shared element, written as QML, into the running application's window.
QQuickItem* place(test::AppHarness& app, const QByteArray& qml) {
    return test::placeScene(app, qml);
}

// Clicks the middle of an item. Mouse events need window coordinates, so the item's own centre is
// mapped to the scene first, and settling afterwards lets the application react before the caller
// looks.
void tap(test::AppHarness& app, QQuickItem* item) {
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, centre);
    app.settle();
}

// Tiles, thumbnails and remove buttons repeat under one object name, so this returns the whole
// list, where visibleItem gives a single item. isVisible() is also false for an item with a hidden
// parent.
QList<QQuickItem*> visible(test::AppHarness& app, const QString& name) {
    QList<QQuickItem*> out;
    for (QQuickItem* item : test::findItems(app.window()->contentItem(), name))
        if (item->isVisible())
            out << item;
    return out;
}

// The gallery counts as open while its pages are visible. It may open or close with a delay, so
// callers wait for a change with QTRY_VERIFY and use a plain check where nothing should have
// changed.
bool galleryOpen(test::AppHarness& app) {
    return app.visibleItem("galleryPages") != nullptr;
}

} // namespace

class TestPhotoWidgets : public QObject {
    Q_OBJECT
private slots:
    void decodesAtTheShownSize_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QSize>("expected");
        const QByteArray wide = fx::jpeg(400, 200);
        // Cropping fills the tile completely, so the result has the tile's size whatever the
        // photo's shape.
        QTest::newRow("crop to a square tile") << wide << true << QSize(92, 92) << QSize(92, 92);
        // Fitting keeps the shape: the width limits it, 100 / 400 is 0.25, and 200 × 0.25 is 50.
        QTest::newRow("fit into a square") << wide << false << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("never enlarged") << wide << false << QSize(1000, 1000) << QSize(400, 200);
        // A default QSize is invalid and asks for no scaling.
        QTest::newRow("own size") << wide << false << QSize() << QSize(400, 200);
        // The turn comes before the fit: 400x200 becomes 200x400 upright, which fits into 100x100
        // as 50x100.
        QTest::newRow("turned by EXIF")
            << fx::jpegWithOrientation(400, 200, 6) << false << QSize(100, 100) << QSize(50, 100);
    }
    void decodesAtTheShownSize() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, crop);
        QFETCH(QSize, shown);
        QFETCH(QSize, expected);
        QCOMPARE(decodePhoto(bytes, PhotoRequest{crop, 0, shown}).size(), expected);
    }

    void roundedCornersAreTransparent() {
        // The second value is the corner radius. With 12 the pixel at 0,0 lies outside the arc and
        // the centre at 46,46 well inside, so the result needs an alpha channel although a JPEG
        // has none.
        const QImage tile = decodePhoto(fx::jpeg(400, 200), PhotoRequest{true, 12, QSize(92, 92)});
        QCOMPARE(qAlpha(tile.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(tile.pixel(46, 46)), 255);
    }

    // A null image is how decodePhoto reports failure, be it too many pixels, a file of another
    // kind or no bytes.
    void hostileBytesDecodeToNothing() {
        QVERIFY(decodePhoto(fx::pngDeclaring(50000, 50000), {}).isNull());
        QVERIFY(decodePhoto(fx::pdf(), {}).isNull());
        QVERIFY(decodePhoto({}, {}).isNull());
    }

    void onlySafeLinksAreLoaded_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://x.supabase.co/storage/v1/object/sign/a.jpg?token=t"
                               << true;
        // Plain http is accepted for this machine alone, which is what lets
        // storedPhotoIsLoadedFromItsLink use a local server.
        QTest::newRow("http on loopback") << "http://127.0.0.1:8080/a.jpg" << true;
        QTest::newRow("http elsewhere") << "http://example.com/a.jpg" << false;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("no link") << "" << false;
    }
    void onlySafeLinksAreLoaded() {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(PhotoLoader::isAllowedLink(QUrl(url)), allowed);
    }

    void photoImageShowsBytesOrTheBrokenIcon_data() {
        QTest::addColumn<QVariant>("attachment");
        QTest::addColumn<bool>("shows");
        QTest::newRow("new photo with bytes") << QVariant::fromValue(photos(1).first()) << true;
        QTest::newRow("undecodable bytes") << QVariant::fromValue(photo("not an image")) << false;
        QTest::newRow("neither bytes nor link") << QVariant::fromValue(Attachment{}) << false;
        // Nothing is expected to listen on port 1, so the link passes the check on its form and
        // then fails to connect.
        QTest::newRow("failed link")
            << QVariant::fromValue(linked("http://127.0.0.1:1/expired.jpg")) << false;
        // This link is turned down for its scheme, whether or not such a file exists.
        QTest::newRow("link somewhere unsafe")
            << QVariant::fromValue(linked("file:///tmp/a.jpg")) << false;
    }
    void photoImageShowsBytesOrTheBrokenIcon() {
        QFETCH(QVariant, attachment);
        QFETCH(bool, shows);
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* image = place(app, "PhotoImage { width: 120; height: 120 }");
        image->setProperty("attachment", attachment);
        // Waits for either end state and compares afterwards, so a wrong result fails at once
        // instead of running into the timeout.
        QTRY_VERIFY(image->property("ready").toBool() || image->property("broken").toBool());
        QCOMPARE(image->property("ready").toBool(), shows);
        // The icon has to be there exactly when the photo is not, so an image that is both ready
        // and broken would fail too.
        QCOMPARE(bool(app.visibleItem("brokenImage")), !shows);
        delete image;
    }

    // A photo in the local data file is not held in memory with its record: its record links
    // to it, and the image reads it from the file when shown (off the user-interface thread).
    void photoInTheDataFileIsReadWhenShown() {
        // Declared before the store, so the folder is removed after the store has gone.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        const QByteArray jpeg = fx::jpeg(300, 200);
        auto store = LocalStore::open(path);
        // The photo goes in as a named part of the record, beside its JSON.
        store->write(QStringLiteral("entries"), {StoredRecord{QStringLiteral("e-1"),
                                                              QJsonObject{{"id", "e-1"}},
                                                              {{QStringLiteral("p-1"), jpeg}}}});
        const auto loaded = store->load(QStringLiteral("entries"), false);
        QVERIFY(loaded && loaded->size() == 1);
        // Loading without the bytes still lists the part's name with a null value. The name is
        // what a link can be built from.
        QVERIFY(loaded->first().blobs.value(QStringLiteral("p-1")).isNull());
        QCOMPARE(loaded->first().blobs.keys(), QStringList{QStringLiteral("p-1")});
        // Four values find a part: the store, the kind, the record's key and the part's name. The
        // store's value is taken from the loaded record, which knows where it came from.
        const LocalStore::PartRef part{loaded->first().store, QStringLiteral("entries"),
                                       QStringLiteral("e-1"), QStringLiteral("p-1")};
        // The link carries the whole reference as text, so it fits in an attachment's url, and
        // partOf turns it back.
        const QString link = LocalStore::partLink(part);
        QCOMPARE(LocalStore::partOf(link)->key, QStringLiteral("e-1"));
        QCOMPARE(LocalStore::readPart(part), jpeg);

        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        Attachment stored;
        stored.id = QStringLiteral("p-1");
        stored.url = link;
        QQuickItem* image = place(app, "PhotoImage { width: 90; height: 60; crop: false }");
        image->setProperty("attachment", QVariant::fromValue(stored));
        QTRY_VERIFY(image->property("ready").toBool() || image->property("broken").toBool());
        QVERIFY(image->property("ready").toBool());
        // 300x200 and 90x60 have the same 3:2 shape, so fitting by 0.3 fills the item to its
        // edges.
        QCOMPARE(image->property("paintedWidth").toReal(), 90.0);
        QCOMPARE(image->property("paintedHeight").toReal(), 60.0);
        delete image;

        // A part that is not there, and a store that is closed, show the broken icon.
        stored.id = QStringLiteral("p-2");
        stored.url = LocalStore::partLink({part.store, part.kind, part.key, QStringLiteral("p-2")});
        image = place(app, "PhotoImage { width: 90; height: 60 }");
        image->setProperty("attachment", QVariant::fromValue(stored));
        QTRY_VERIFY(image->property("broken").toBool());
        delete image;
        // Closes the store while the link stays as it was. Reading the part then gives empty bytes
        // rather than an exception.
        store.reset();
        QVERIFY(LocalStore::readPart(part).isEmpty());
        stored.id = QStringLiteral("p-3");
        // The link is the one that showed a photo above; the store is now closed, so the image has
        // to end as broken.
        stored.url = link;
        image = place(app, "PhotoImage { width: 90; height: 60 }");
        image->setProperty("attachment", QVariant::fromValue(stored));
        QTRY_VERIFY(image->property("broken").toBool());
        delete image;
    }

    void storedPhotoIsLoadedFromItsLink() {
        // A tiny server on this machine that hands out one photo.
        QTcpServer server;
        // No port is given, so the system picks a free one, and serverPort() tells it to the link
        // below.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        const QByteArray body = fx::jpeg(300, 200);
        // The server shares the test's thread, so it answers while QTRY_VERIFY runs the event
        // loop; a blocking wait there would stall both ends. It is declared before the harness and
        // so outlives the image that loads from it.
        connect(&server, &QTcpServer::newConnection, &server, [&server, body] {
            QTcpSocket* socket = server.nextPendingConnection();
            // The request is read and dropped: whatever is asked for, the answer is the same
            // photo. Content-Length has to match the body, since it tells the client where the
            // photo ends.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, body] {
                socket->readAll();
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                              body);
                socket->disconnectFromHost();
            });
        });
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* image = place(app, "PhotoImage { width: 90; height: 60; crop: false }");
        image->setProperty(
            "attachment",
            QVariant::fromValue(
                linked(QStringLiteral("http://127.0.0.1:%1/p.jpg").arg(server.serverPort()))));
        QTRY_VERIFY(image->property("ready").toBool());
        QCOMPARE(image->property("paintedWidth").toReal(), 90.0);
        QCOMPARE(image->property("paintedHeight").toReal(), 60.0);
        delete image;
    }

    void gridOpensTheGalleryAtTheTappedPhoto() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* grid = place(app, "PhotoGrid { width: 400; tileSize: 92 }");
        grid->setProperty("photos", toVariantList(photos(3)));
        app.settle();
        const auto tiles = visible(app, "photoTile");
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles[1]->x() - tiles[0]->x(), 100.0); // 92 + 8 apart
        // Without a removeAction the grid offers no remove buttons; removeButtonsAndTrailingTile
        // covers the other case.
        QVERIFY(!app.visibleItem("removePhoto"));
        QVERIFY(!galleryOpen(app));

        tap(app, tiles[1]);
        QTRY_VERIFY(galleryOpen(app));
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("2 / 3"));
        QCOMPARE(app.text("galleryCaption"), QStringLiteral("Photo 2"));
        QVERIFY(app.visibleItem("galleryPrevious"));
        QVERIFY(app.visibleItem("galleryNext"));

        app.key(Qt::Key_Right);
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("3 / 3"));
        app.key(Qt::Key_Right); // the last photo stays
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("3 / 3"));
        // Three steps back from the third photo go 3, 2, 1 and stay at 1.
        app.key(Qt::Key_Left);
        app.key(Qt::Key_Left);
        app.key(Qt::Key_Left); // the first photo stays
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("1 / 3"));
        QCOMPARE(app.text("galleryCaption"), QStringLiteral("Photo 1"));
        // The page slides to the photo.
        QQuickItem* pages = app.visibleItem("galleryPages");
        // The counter changes at once but the page still has to slide, so the position is awaited.
        // The photo at index 0 rests at 0, and the one at index 1 a full page width further.
        QTRY_COMPARE(pages->property("contentX").toReal(), 0.0);
        QVERIFY(app.click("galleryNext"));
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("2 / 3"));
        QTRY_COMPARE(pages->property("contentX").toReal(), pages->width());

        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!galleryOpen(app));
        delete grid;
    }

    void galleryClosesByButtonOrATapBesideThePhoto() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* grid = place(app, "PhotoGrid { width: 400 }");
        grid->setProperty("photos", toVariantList(photos(2)));
        app.settle();
        tap(app, visible(app, "photoTile").first());
        QTRY_VERIFY(galleryOpen(app));
        // The button and the tap beside the photo are tried on separate openings, since either one
        // closes the gallery.
        QVERIFY(app.click("galleryClose"));
        QTRY_VERIFY(!galleryOpen(app));

        tap(app, visible(app, "photoTile").first());
        QTRY_VERIFY(galleryOpen(app));
        // The photo has to be loaded before the clicks, so that there is a picture for the first
        // one to hit. That click goes to the centre of the 1440x900 window.
        QTRY_VERIFY(app.visibleItem("galleryPhoto")->property("ready").toBool());
        // A tap on the photo keeps the gallery, a tap beside it closes it.
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, QPoint(720, 450));
        app.settle();
        // The pause keeps the next click from pairing with this one, and gives a delayed close
        // time to show before the gallery is checked.
        QTest::qWait(400); // no double click
        QVERIFY(galleryOpen(app));
        // Even at the full height of 900 a centred 4:3 photo is 1200 wide and starts at x = 120,
        // so x = 20 lies beside it.
        QTest::mouseClick(app.window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 200));
        QTRY_VERIFY(!galleryOpen(app));
        delete grid;
    }

    void wheelZoomsThePhotoUntilThePageChanges() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* grid = place(app, "PhotoGrid { width: 400 }");
        grid->setProperty("photos", toVariantList(photos(2)));
        app.settle();
        tap(app, visible(app, "photoTile").first());
        QTRY_VERIFY(galleryOpen(app));
        QQuickItem* pages = app.visibleItem("galleryPages");
        QQuickItem* first = nullptr;
        // The item is looked up again on each try, because the page may not exist yet when the
        // gallery has just opened.
        QTRY_VERIFY((first = app.visibleItem("galleryPhoto")) && first->property("ready").toBool());
        const QPointF centre(720, 450);
        // An angle delta of 120 is one notch of a common mouse wheel, turned away from the user.
        // The event goes straight to the window, with the pointer over the photo.
        QWheelEvent wheel(centre, centre, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(app.window(), &wheel);
        app.settle();
        QVERIFY(first->scale() > 1.1);
        QVERIFY(!pages->property("interactive").toBool()); // panning, not swiping
        // The arrow key still turns the page while the photo is zoomed and swiping is off. Leaving
        // the page puts its scale back to 1 and allows swiping again; otherwise the zoom would
        // block the swipe on the next photo.
        app.key(Qt::Key_Right);
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("2 / 2"));
        QCOMPARE(first->scale(), 1.0);
        QVERIFY(pages->property("interactive").toBool());
        delete grid;
    }

    void galleryOfOnePhotoHasNoArrowsNorCounter() {
        test::AppHarness app("/sign-in", {390, 844}, {{"locale", "en"}});
        QList<Attachment> one = photos(1);
        // Spaces alone count as no caption, so the caption is hidden along with the arrows and the
        // counter.
        one[0].caption = QStringLiteral("   ");
        QQuickItem* grid = place(app, "PhotoGrid { width: 300 }");
        grid->setProperty("photos", toVariantList(one));
        app.settle();
        tap(app, visible(app, "photoTile").first());
        QTRY_VERIFY(galleryOpen(app));
        QVERIFY(!app.visibleItem("galleryPrevious"));
        QVERIFY(!app.visibleItem("galleryNext"));
        QVERIFY(!app.visibleItem("galleryCounter"));
        QVERIFY(!app.visibleItem("galleryCaption")); // blank captions are not shown
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!galleryOpen(app));
        delete grid;
    }

    void removeButtonsAndTrailingTile() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        // The action writes what it was given into a property of the grid, as caption@index, so
        // the test can read from C++ which photo was meant.
        QQuickItem* grid =
            place(app, "PhotoGrid { width: 220; tileSize: 92; "
                       "property string removed: \"\"; "
                       "removeAction: (p, i) => removed = p.caption + \"@\" + i; "
                       "trailing: Component { Rectangle { objectName: \"addTile\" } } }");
        grid->setProperty("photos", toVariantList(photos(2)));
        app.settle();
        const auto removes = visible(app, "removePhoto");
        QCOMPARE(removes.size(), 2);
        const auto tiles = visible(app, "photoTile");
        // The button overlaps the tile's top-right corner by 6.
        const QPointF corner = tiles[1]->mapToScene(QPointF(tiles[1]->width(), 0));
        const QPointF buttonCorner = removes[1]->mapToScene(QPointF(removes[1]->width(), 0));
        // Both corners are in scene coordinates, where y grows downwards: 6 to the right and 6 up.
        QCOMPARE(buttonCorner - corner, QPointF(6, -6));
        // The button lies over its tile, so the tap must reach the button and not open the gallery
        // as well. The index in the result counts from 0.
        tap(app, removes[1]);
        QCOMPARE(grid->property("removed").toString(), QStringLiteral("Photo 2@1"));
        QVERIFY(!galleryOpen(app));
        // Two tiles fill a line of 220; the trailing tile wraps onto the next.
        QQuickItem* add = app.visibleItem("addTile");
        QVERIFY(add);
        // Two tiles take 92 + 8 + 92 = 192 of 220, and a third would need 292. The next line
        // starts at 92 + 8 = 100. The position is read from the parent, because the grid places a
        // holder around the trailing component.
        QCOMPARE(add->parentItem()->y(), 100.0);
        delete grid;
    }

    void stripShowsThreeAndTheRestAsACount() {
        test::AppHarness app("/sign-in", {1440, 900}, {{"locale", "en"}});
        QQuickItem* strip = place(app, "PhotoStrip {}");
        // An empty strip takes no width.
        QCOMPARE(strip->implicitWidth(), 0.0);
        strip->setProperty("photos", toVariantList(photos(5)));
        app.settle();
        QCOMPARE(visible(app, "stripThumb").size(), 3);
        // Five photos less the three shown leave two for the count.
        QCOMPARE(app.text("stripMore"), QStringLiteral("+2"));
        QCOMPARE(strip->implicitHeight(), 42.0);
        tap(app, strip);
        QTRY_VERIFY(galleryOpen(app));
        // A tap on the strip opens the gallery at the first photo, and the gallery counts all
        // five, not just the thumbnails.
        QCOMPARE(app.text("galleryCounter"), QStringLiteral("1 / 5"));
        // Three photos fit without a rest, so the count disappears when the list is replaced.
        strip->setProperty("photos", toVariantList(photos(3)));
        app.settle();
        QVERIFY(!app.visibleItem("stripMore"));
        delete strip;
    }

    // Renders the grid, the strip and the open gallery; with OSTRELO_SHOT_DIR set, the frames
    // are written there as PNG files to look at.
    void galleryCoversTheWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("theme");
        QTest::newRow("phone, light") << QSize(390, 844) << "light";
        QTest::newRow("phone, dark") << QSize(390, 844) << "dark";
        QTest::newRow("desktop, light") << QSize(1440, 900) << "light";
        QTest::newRow("desktop, dark") << QSize(1440, 900) << "dark";
    }
    void galleryCoversTheWindow() {
        QFETCH(QSize, size);
        QFETCH(QString, theme);
        // The theme is handed over as a setting at the start, so the application comes up in it
        // and does not switch during the test.
        test::AppHarness app("/sign-in", size, {{"locale", "en"}, {"theme_mode", theme}});
        // The aliases make the grid and the strip reachable as properties of the scene, so that
        // both can be given the same list.
        QQuickItem* scene =
            place(app, "Rectangle { anchors.fill: parent; color: Theme.surface; "
                       "property alias grid: grid; property alias strip: strip\n"
                       "Column { x: 16; y: 16; width: parent.width - 32; spacing: 16\n"
                       "PhotoGrid { id: grid; width: parent.width; tileSize: 92; "
                       "removeAction: (p, i) => {}; trailing: Component { Rectangle { "
                       "radius: 12; color: Theme.surfaceHigh; Icon { anchors.centerIn: "
                       "parent; name: \"add_a_photo\" } } } }\n"
                       "PhotoStrip { id: strip } } }");
        QList<Attachment> list;
        // The widths run from 1200 to 2000, and the photos at odd indexes are stored turned: the
        // one at index 1 is 1400x900 in the file and 900x1400 upright.
        for (int i = 0; i < 5; ++i)
            list << photo(fx::jpegWithOrientation(1200 + 200 * i, 900, i % 2 ? 6 : 1),
                          i == 1 ? QStringLiteral("North wall, second floor") : QString());
        list << linked(QStringLiteral("http://127.0.0.1:1/expired.jpg"));
        qvariant_cast<QObject*>(scene->property("grid"))
            ->setProperty("photos", toVariantList(list));
        qvariant_cast<QObject*>(scene->property("strip"))
            ->setProperty("photos", toVariantList(list));
        app.settle();
        // The dead link is the sixth photo. The grid shows it and the strip stops after three, so
        // a single broken icon is expected.
        QTRY_COMPARE(visible(app, "brokenImage").size(), 1);
        const QString dir = qEnvironmentVariable("OSTRELO_SHOT_DIR");
        const QString name =
            QStringLiteral("%1x%2-%3").arg(size.width()).arg(size.height()).arg(theme);
        QTest::qWait(300);
        if (!dir.isEmpty())
            app.window()->grabWindow().save(dir + QStringLiteral("/grid-%1.png").arg(name));

        // Opens the photo at index 1, the one with a caption and a turn, so the frame shows both.
        tap(app, visible(app, "photoTile").at(1));
        QTRY_VERIFY(galleryOpen(app));
        QTest::qWait(400); // the fade-in
        // The checks below address the frame by window coordinates, which holds while one window
        // unit is one pixel.
        const QImage frame = app.window()->grabWindow();
        if (!dir.isEmpty())
            frame.save(dir + QStringLiteral("/gallery-%1.png").arg(name));
        // The backdrop is dark in both themes, the photo is in the middle.
        QVERIFY(qGray(frame.pixel(size.width() / 2, 30)) < 40);
        // A strong colour in the middle means the photo is drawn: the dark backdrop or an empty
        // page would have little saturation.
        const QColor middle = frame.pixelColor(size.width() / 2, size.height() / 2);
        QVERIFY2(middle.saturation() > 100, qPrintable(middle.name()));
        delete scene;
    }
};

QTEST_MAIN(TestPhotoWidgets)
#include "tst_photo_widgets.moc"
