// The local backend over a data file: everything a user records is there again after a
// restart, also when the process was killed while saving, and the file holds no password.
#include "app/startup.h"
#include "build_config.h"
#include "core/data/store/local_data.h"
#include "core/data/store/local_store.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/columns/data/local_custom_columns_repository.h"
#include "features/company/data/company_sources.h"
#include "features/company/data/local_company_repository.h"
#include "features/customers/data/local_customers_repository.h"
#include "features/employees/data/local_employees_repository.h"
#include "features/entries/data/entries_sources.h"
#include "features/entries/data/entry_rows.h"
#include "features/entries/data/local_entries_repository.h"
#include "features/entries/domain/entry_totals.h"
#include "features/sites/data/local_sites_repository.h"
#include "features/sites/data/sites_sources.h"
#include "routing/app_router.h"
#include "support/store_child_entries.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace ostrelo;
using test::await;

namespace {

// Every local repository over one store, as the application builds them.
struct LocalRepositories {
    // Declared first and therefore destroyed last, after the repositories built on it. Its time
    // does not move, so the time stamp of a save can be predicted.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(test::pinnedNow());
    LocalData data;
    std::shared_ptr<LocalAuthRepository> auth;
    std::shared_ptr<LocalSitesRepository> sites;
    std::shared_ptr<LocalEntriesRepository> entries;
    std::shared_ptr<LocalCustomColumnsRepository> columns;
    std::shared_ptr<LocalEmployeesRepository> employees;
    std::shared_ptr<LocalCustomersRepository> customers;
    std::shared_ptr<LocalCompanyRepository> company;

    // With demo left on, a new file is filled with the demonstration data; with false it starts
    // empty.
    explicit LocalRepositories(const QString& path, bool demo = true)
        : data{LocalStore::open(path), demo} {
        auth = std::make_shared<LocalAuthRepository>(clock, QStringLiteral("demo-secret-77"),
                                                     std::chrono::milliseconds(0), data);
        sites = std::make_shared<LocalSitesRepository>(*clock, data);
        entries = std::make_shared<LocalEntriesRepository>(clock, data);
        columns = std::make_shared<LocalCustomColumnsRepository>(data);
        employees = std::make_shared<LocalEmployeesRepository>(data);
        customers = std::make_shared<LocalCustomersRepository>(data);
        company = std::make_shared<LocalCompanyRepository>(data);
    }
    // Each repository is disposed before the members go. The tests rely on the end of this
    // object's block to release the file before the same path is opened again.
    ~LocalRepositories() {
        auth->dispose();
        sites->dispose();
        entries->dispose();
        columns->dispose();
        employees->dispose();
        customers->dispose();
        company->dispose();
    }
};

// The first value of a watch (an empty value, with a warning, when none comes).
template <typename T> T current(Stream<T> stream) {
    // T may itself be an optional, as for the signed-in user: the outer optional then tells that a
    // value came, the inner one whether there is a user.
    std::optional<T> value;
    // Held in a variable so that it lasts while the loop waits. If the stream answers inside
    // listen, the loop below does not run at all.
    auto sub = stream.listen([&](const T& v) { value = v; });
    QDeadlineTimer deadline(5000);
    // Runs the event loop in steps of at most 10 ms, because a value may be delivered by an event;
    // gives up after 5 seconds.
    while (!value && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    if (!value)
        qWarning("the watch gave no value in time");
    return value.value_or(T{});
}

// Starts from a numbered test entry and replaces what the tests look for. The first shift ends the
// given minutes after its start, so 8 * 60 makes it 480 minutes long; the base entry must bring at
// least two shifts and a photo.
WorkEntry dayOnSite1(int minutes) {
    WorkEntry entry = test::childEntry(900);
    entry.id = QStringLiteral("recorded-day");
    entry.description = QStringLiteral("Estrich verlegt, Ränder gedämmt");
    entry.customValues = {{QStringLiteral("column-1"), QStringLiteral("12,5")}};
    entry.shifts[0].endMinutes = entry.shifts[0].startMinutes + minutes;
    entry.shifts[1].note = QStringLiteral("Material geholt");
    entry.photos[0].caption = QStringLiteral("Nordseite");
    return entry;
}

// The entry with its photos' bytes read from the data file, as the photo elements read them
// when shown (the loaded entry only links to them).
WorkEntry withPhotoBytes(WorkEntry entry) {
    // Works on a copy, so the caller's entry keeps its links. A photo whose address names a part
    // of the file gets the bytes in place of the link; others are left as they are.
    for (Attachment& photo : entry.photos)
        if (const auto part = LocalStore::partOf(photo.urlText())) {
            photo.bytes = LocalStore::readPart(*part);
            photo.url.reset();
        }
    return entry;
}

// Reads the database and its "-wal" companion, the write-ahead log of SQLite, where recent writes
// may still stand. A file that is not there adds nothing.
QByteArray fileBytes(const QString& path) {
    QByteArray bytes;
    for (const QString& name : {path, path + QStringLiteral("-wal")}) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

// Options for a complete start on the given file, with a fixed clock, the start page as the
// location and a new preference store, so that one start hands the next nothing but the file.
StartupOptions startupWith(const QString& path, bool demo = true) {
    StartupOptions options;
    options.preferences = std::make_shared<MemoryPreferenceStore>();
    options.overrides = {
        Override::value(appClock, std::shared_ptr<const Clock>(
                                      std::make_shared<FixedClock>(test::pinnedNow()))),
        Override::value(initialLocation, QStringLiteral("/")),
    };
    options.dataFile = path;
    options.demoData = demo;
    return options;
}

} // namespace

// Recurring here is a pattern of writing in an inner block, leaving it to release the file, and
// opening the same path again to compare.
class TestLocalData : public QObject {
    Q_OBJECT

private slots:
    // One change or more goes through each repository but the sites, whose count must simply stay
    // the same.
    void everyChangeIsThereAfterAReopen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        const WorkEntry day = dayOnSite1(8 * 60);
        Customer customer = demoCustomers().first();
        customer.id = QStringLiteral("customer-new");
        customer.companyName = QStringLiteral("Wohnbau Süd eG");
        const CustomColumn column{QStringLiteral("column-1"), QStringLiteral("Estrich m²"),
                                  CustomColumnType::Number, 0};
        // The length is given: one byte 0x89 and 14 characters make 15. That first byte cannot
        // begin a UTF-8 text, so the logo survives only if it is kept as bytes.
        const QByteArray logo("\x89PNG not really", 15);
        QList<Site> sitesBefore;
        {
            LocalRepositories repos(path);
            sitesBefore = current(repos.sites->watchAll());
            await(repos.entries->save(day));
            await(repos.entries->remove(QStringLiteral("entry-2")));
            await(repos.customers->save(customer));
            await(repos.columns->save(column));
            await(repos.employees->ensureNames({QStringLiteral("Mehmet Yilmaz")}));
            await(repos.company->saveLogo(logo));
            await(repos.company->saveName(QStringLiteral("Keller & Söhne Bau")));
            // Signs in as one account and changes the password of another; the end of the test
            // signs in as that other one.
            await(repos.auth->signIn(QStringLiteral("vorarbeiter@ostrelo.example"),
                                     QStringLiteral("demo-secret-77")));
            await(repos.auth->setPassword(QStringLiteral("user-worker"),
                                          QStringLiteral("neues-passwort-9")));
        }
        LocalRepositories again(path);
        QCOMPARE(current(again.sites->watchAll()).size(), sitesBefore.size());
        const QList<WorkEntry> entries = current(again.entries->watchAll());
        const auto stored = std::find_if(entries.begin(), entries.end(),
                                         [](const WorkEntry& e) { return e.id == "recorded-day"; });
        QVERIFY(stored != entries.end());
        // Saving stamps the entry with the clock's time; in everything else it must equal what was
        // handed in.
        WorkEntry expected = day;
        expected.updatedAt = test::pinnedNow();
        // The photo's bytes stay in the file until shown.
        QVERIFY(!stored->photos.first().bytes);
        QCOMPARE(withPhotoBytes(*stored), expected);
        QCOMPARE(withPhotoBytes(*stored).photos.first().bytes, day.photos.first().bytes);
        QCOMPARE(stored->photos.first().caption, QStringLiteral("Nordseite"));
        QVERIFY(std::none_of(entries.begin(), entries.end(),
                             [](const WorkEntry& e) { return e.id == "entry-2"; }));
        QVERIFY(current(again.customers->watchAll()).contains(customer));
        QCOMPARE(await(again.columns->fetchColumns()), QList<CustomColumn>{column});
        const QList<Employee> employees = current(again.employees->watchEmployees());
        QVERIFY(std::any_of(employees.begin(), employees.end(),
                            [](const Employee& e) { return e.name == "Mehmet Yilmaz"; }));
        const Company company = current(again.company->watchCompany());
        QCOMPARE(company.name, QStringLiteral("Keller & Söhne Bau"));
        QCOMPARE(company.logo, std::optional<QByteArray>(logo));
        // The new password holds, the old one no longer; nobody is signed in after a start.
        QVERIFY(!current(again.auth->authStateChanges()).has_value());
        await(again.auth->signIn(QStringLiteral("worker@ostrelo.example"),
                                 QStringLiteral("neues-passwort-9")));
    }

    // The local backend keeps a customer's texts as typed, also across a restart: blanks
    // around a field and a note's line breaks come back as they were.
    // Photos stay in the file when their entries are loaded; an entry saved again without
    // its photos' bytes in memory keeps them, and a photo taken off it goes from the file.
    void photosStayInTheFileThroughLoadsAndSaves() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        WorkEntry day = dayOnSite1(8 * 60);
        day.photos << Attachment::picked(QByteArray("second photo"), test::pinnedNow());
        const QByteArray first = *day.photos.at(0).bytes;
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        // An entry not found comes back empty, so the check for two photos fails instead of
        // reading past the list.
        const auto find = [](const QList<WorkEntry>& all) {
            const auto it = std::find_if(all.begin(), all.end(),
                                         [](const WorkEntry& e) { return e.id == "recorded-day"; });
            return it == all.end() ? WorkEntry{} : *it;
        };
        {
            // These repositories stand without the LocalRepositories wrapper, so each one is
            // disposed by hand before its block ends and the path is opened again.
            LocalEntriesRepository entries(clock, LocalData{LocalStore::open(path), true});
            await(entries.save(day));
            entries.dispose();
        }
        {
            LocalEntriesRepository entries(clock, LocalData{LocalStore::open(path), true});
            WorkEntry loaded = find(current(entries.watchAll()));
            QCOMPARE(loaded.photos.size(), 2);
            QVERIFY(!loaded.photos.at(0).bytes && !loaded.photos.at(1).bytes);
            QVERIFY(LocalStore::partOf(loaded.photos.at(0).urlText()));
            // Edited and saved again: the first photo without its bytes, the second taken off.
            const auto second = LocalStore::partOf(loaded.photos.at(1).urlText());
            // The link is taken now, while the photo is still attached, to ask for the same part
            // again after the save.
            QVERIFY(second);
            QCOMPARE(LocalStore::readPart(*second), QByteArray("second photo"));
            loaded.description = QStringLiteral("Nachgetragen");
            loaded.photos.removeAt(1);
            await(entries.save(loaded));
            // The first photo was saved with a link and no bytes; it must still lead to the
            // original ones.
            QCOMPARE(withPhotoBytes(find(current(entries.watchAll()))).photos.first().bytes, first);
            // An empty result means the part is gone from the file, though the link to it is still
            // in hand.
            QVERIFY(LocalStore::readPart(*second).isEmpty());
            entries.dispose();
        }
        // A third opening shows that the result also holds in the file, not just in the repository
        // that saved it.
        LocalEntriesRepository entries(clock, LocalData{LocalStore::open(path), true});
        const WorkEntry again = withPhotoBytes(find(current(entries.watchAll())));
        QCOMPARE(again.description, QStringLiteral("Nachgetragen"));
        QCOMPARE(again.photos.size(), 1);
        QCOMPARE(again.photos.first().bytes, first);
        QCOMPARE(again.photos.first().caption, QStringLiteral("Nordseite"));
        entries.dispose();
    }

    void aCustomerComesBackExactlyAsTyped() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        // Blanks lead, trail, or fill a field entirely, as in contactPerson; there is also a tab
        // before the country and a line break near the end of the note. Trimming any of them
        // breaks the comparison.
        Customer customer;
        customer.id = QStringLiteral("customer-typed");
        customer.kind = CustomerKind::Person;
        customer.customerNumber = QStringLiteral(" K-07 ");
        customer.contactPerson = QStringLiteral("  ");
        customer.salutation = QStringLiteral("Frau ");
        customer.firstName = QStringLiteral("  Ana");
        customer.lastName = QStringLiteral("Berisha  ");
        customer.companyName = QStringLiteral(" Berisha Bau ");
        customer.email = QStringLiteral(" ana@berisha.example");
        customer.phone = QStringLiteral("+49 30 1234 ");
        customer.street = QStringLiteral(" Hauptstraße 4");
        customer.postalCode = QStringLiteral("10115 ");
        customer.city = QStringLiteral(" Berlin ");
        customer.country = QStringLiteral("\tDeutschland");
        customer.vatId = QStringLiteral("DE123 ");
        customer.note = QStringLiteral(" erste Zeile\nzweite Zeile \n");
        {
            LocalRepositories repos(path);
            await(repos.customers->save(customer));
        }
        LocalRepositories again(path);
        const QList<Customer> customers = current(again.customers->watchAll());
        const auto stored = std::find_if(customers.begin(), customers.end(), [](const Customer& c) {
            return c.id == "customer-typed";
        });
        QVERIFY(stored != customers.end());
        QCOMPARE(*stored, customer);
        QCOMPARE(stored->firstName, QStringLiteral("  Ana"));
        QCOMPARE(stored->note, QStringLiteral(" erste Zeile\nzweite Zeile \n"));
    }

    // Passing false leaves out the demonstration data: the lists are empty, there are no accounts,
    // and the company still awaits its setup.
    void withoutDemoDataANewFileStartsEmpty() {
        QTemporaryDir dir;
        LocalRepositories repos(dir.filePath(QStringLiteral("empty.db")), false);
        QVERIFY(current(repos.sites->watchAll()).isEmpty());
        QVERIFY(current(repos.entries->watchAll()).isEmpty());
        QVERIFY(current(repos.customers->watchAll()).isEmpty());
        QVERIFY(current(repos.auth->watchAccounts()).isEmpty());
        QVERIFY(!current(repos.company->watchCompany()).setupDone);
    }

    void tenThousandEntriesComeBackWithTheirTotalsAndOrder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.db"));
        QList<WorkEntry> written;
        {
            auto store = LocalStore::open(path);
            const RecordCodec<WorkEntry> codec = entryRecords();
            QList<StoredRecord> records;
            for (int n = 0; n < 10000; ++n) {
                WorkEntry entry = test::childEntry(n);
                entry.siteId = QStringLiteral("site-%1").arg(n % 7);
                // 37 and 365 have no common factor, so the dates visit each day of the year before
                // one repeats, and out of order: entry 1 falls on 7 February, entry 10 on 6
                // January.
                entry.date = QDate(2027, 1, 1).addDays((n * 37) % 365);
                // The changed shift moves between the first three, and its end between 420 and
                // 1019 minutes, that is 7:00 to 16:59.
                entry.shifts[n % 3].endMinutes = 7 * 60 + (n % 600);
                entry.photos.clear();
                written.append(entry);
                records.append(codec.encode(entry));
            }
            store->write(codec.kind, records);
        }
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        // The demonstration data is asked for, yet the list must equal what was written: a file
        // that already has entries gets none added.
        LocalEntriesRepository entries(clock, LocalData{LocalStore::open(path), true});
        const QList<WorkEntry> all = current(entries.watchAll());
        QCOMPARE(all, written);
        QCOMPARE(totalMinutesOf(all), totalMinutesOf(written));
        QCOMPARE(totalMinutesBySite(all), totalMinutesBySite(written));
        const QList<WorkEntry> ofSite = current(entries.watchEntriesForSite("site-3"));
        QVERIFY(std::is_sorted(ofSite.begin(), ofSite.end(),
                               [](const auto& a, const auto& b) { return a.date < b.date; }));
        // 10000 is 7 * 1428 + 4, so the remainders 0 to 3 occur 1429 times and 4 to 6 occur 1428
        // times.
        QCOMPARE(ofSite.size(), 1429);
        entries.dispose();
    }

    void theFileHoldsDigestsNotPasswords() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        const QString chosen = QStringLiteral("Sommer-Baustelle-2027");
        {
            LocalRepositories repos(path);
            await(repos.auth->signIn(QStringLiteral("admin@ostrelo.example"),
                                     QStringLiteral("demo-secret-77")));
            await(repos.auth->createAccount(QStringLiteral("neu@ostrelo.example"),
                                            QStringLiteral("Neu"), chosen, UserRole::Worker));
        }
        const QByteArray bytes = fileBytes(path);
        // Proves that accounts were written and the right bytes read; without it, an empty result
        // would satisfy the negative checks below.
        QVERIFY(bytes.contains("password_digest"));
        for (const QString& secret : {chosen, QStringLiteral("demo-secret-77")}) {
            QVERIFY(!bytes.contains(secret.toUtf8()));
            QVERIFY(!bytes.contains(secret.toUtf8().toBase64()));
        }
    }

    void aProcessKilledWhileSavingLosesNoSavedEntry() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        QProcess child;
        child.start(QStringLiteral(OSTRELO_STORE_CHILD), {QStringLiteral("save-entries"), path});
        // The latest number the child has reported. Counting from 0, a value of 6 stands for seven
        // entries.
        int saved = -1;
        QDeadlineTimer deadline(20000);
        while (saved < 6 && !deadline.hasExpired()) {
            child.waitForReadyRead(200);
            // Takes in whole lines only and empties the buffer, so saved is the latest report;
            // "saved 6" yields 6 after the six characters of the prefix.
            while (child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("saved "))
                    saved = line.mid(6).toInt();
            }
        }
        // kill ends the child at once, with no chance to tidy up or close the file. The test waits
        // for its end before it opens the file itself.
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY2(saved >= 6, "the child saved too little before the deadline");
        // Whatever the child said was saved is there and whole; of the entry it was saving
        // when killed there is all or nothing.
        auto clock = std::make_shared<FixedClock>(test::pinnedNow());
        LocalEntriesRepository entries(clock, LocalData{LocalStore::open(path), false});
        const QList<WorkEntry> all = current(entries.watchAll());
        // With saved at 6 there must be seven entries, or eight if the next one was complete
        // before its report was read.
        QVERIFY(all.size() >= saved + 1 && all.size() <= saved + 2);
        for (qsizetype n = 0; n < all.size(); ++n) {
            // The child's entries are numbered in saving order, so position n is compared with
            // entry n. The time stamp is taken over from the stored entry and so is left out of
            // the comparison.
            WorkEntry expected = test::childEntry(int(n));
            expected.updatedAt = all.at(n).updatedAt;
            QCOMPARE(withPhotoBytes(all.at(n)), expected);
            QCOMPARE(withPhotoBytes(all.at(n)).photos.first().bytes, expected.photos.first().bytes);
        }
        entries.dispose();
    }

    void theApplicationFindsTheRecordedDayAfterARestart() {
        QTemporaryDir dir;
        // The folder Ostrelo does not exist yet, so the start has to create it.
        const QString path = dir.filePath(QStringLiteral("Ostrelo/ostrelo.db"));
        const WorkEntry day = dayOnSite1(7 * 60);
        {
            Startup first(startupWith(path));
            QVERIFY(first.window());
            Registry& registry = first.registry();
            await(registry.read(authRepository)
                      ->signIn(QStringLiteral("vorarbeiter@ostrelo.example"),
                               QStringLiteral(OSTRELO_DEMO_PASSWORD)));
            await(registry.read(entriesRepository)->save(day));
            // The file is taken while this one runs.
            try {
                // The constructor must throw, so QFAIL is reached only if the second start got in.
                // The kind tells a file in use apart from other failures.
                Startup second(startupWith(path));
                QFAIL("a second start on the same file was not refused");
            } catch (const LocalStoreFailure& failure) {
                QCOMPARE(failure.kind(), LocalStoreFailure::Kind::Locked);
            }
        }
        // By now the first start is destroyed and the file is free.
        Startup again(startupWith(path));
        QVERIFY(again.window());
        const QList<WorkEntry> entries =
            current(again.registry().read(entriesRepository)->watchEntriesForSite("site-1"));
        QVERIFY(std::any_of(entries.begin(), entries.end(), [&](const WorkEntry& e) {
            return e.id == day.id && e.totalMinutes() == day.totalMinutes();
        }));
        // Still the two demonstration sites: the second start did not add them again.
        QCOMPARE(current(again.registry().read(sitesRepository)->watchAll()).size(), 2);
    }

    void aRefusedFileIsExplainedInTheUsersLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("says");
        QTest::newRow("de") << "de"
                            << "ist beschädigt oder keine Ostrelo-Datenbank";
        QTest::newRow("sq") << "sq"
                            << "është i dëmtuar";
    }
    void aRefusedFileIsExplainedInTheUsersLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ostrelo.db"));
        QFile garbage(path);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // 4096 bytes of x have none of the structure of a database file. Closing the file flushes
        // them before the start reads it.
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();
        StartupOptions options = startupWith(path);
        // Replaces the preferences from startupWith before the start: the failure comes out of the
        // constructor, so the language has to be known by then.
        options.preferences = std::make_shared<MemoryPreferenceStore>(
            QHash<QString, QVariant>{{QStringLiteral("locale"), language}});
        try {
            Startup refused(std::move(options));
            QFAIL("a garbage file was opened");
        } catch (const LocalStoreFailure& failure) {
            QVERIFY2(failure.message().contains(says) &&
                         failure.message().contains(QDir::toNativeSeparators(path)),
                     qPrintable(failure.message()));
        }
    }
};

// A GUI application object is needed, as Startup builds its window in this process.
QTEST_MAIN(TestLocalData)
#include "tst_local_data.moc"
