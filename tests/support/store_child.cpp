// A second process for the local store's tests: it opens a data file and then does one
// thing the parent wants to observe from outside, such as being killed in the middle of a
// write.
//
//   open FILE           open and close; prints "ok" or "failed <kind> <message>"
//   hold FILE N         store N records, then begin a transaction, write into it, print
//                       "mid" and wait forever (to be killed)
//   save-entries FILE   save entries with shifts and a photo, one by one, printing
//                       "saved <n>" after each has been stored
#include "core/data/store/local_data.h"
#include "core/data/store/local_store.h"
#include "core/reactive/wait.h"
#include "core/utils/clock.h"
#include "features/entries/data/local_entries_repository.h"
#include "support/store_child_entries.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <cstdio>

using namespace ostrelo;
using ostrelo::test::childEntry;

namespace {

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

StoredRecord item(int n) {
    return StoredRecord{QStringLiteral("item-%1").arg(n),
                        QJsonObject{{QStringLiteral("n"), n}},
                        {{QStringLiteral("part"), QByteArray(4096, char('a' + n % 26))}}};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2)
        return 64;
    try {
        const std::shared_ptr<LocalStore> store = LocalStore::open(args.at(1));
        if (args.at(0) == QLatin1String("open")) {
            say(QStringLiteral("ok"));
            return 0;
        }
        if (args.at(0) == QLatin1String("hold")) {
            const int committed = args.value(2).toInt();
            for (int n = 0; n < committed; ++n)
                store->write(QStringLiteral("items"), {item(n)});
            QSqlDatabase db = QSqlDatabase::database(store->connectionName());
            QSqlQuery query(db);
            query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            for (int n = committed; n < committed + 200; ++n)
                query.exec(QStringLiteral("INSERT INTO records (kind, key, seq, data) VALUES "
                                          "('items', 'item-%1', %1, '{\"n\":%1}')")
                               .arg(n));
            say(QStringLiteral("mid"));
            for (;;)
                QThread::sleep(1);
        }
        if (args.at(0) == QLatin1String("save-entries")) {
            LocalEntriesRepository entries(std::make_shared<SystemClock>(),
                                           LocalData{store, false});
            for (int n = 0;; ++n) {
                waitForTask(entries.save(childEntry(n)));
                say(QStringLiteral("saved %1").arg(n));
            }
        }
        return 64;
    } catch (const LocalStoreFailure& failure) {
        say(QStringLiteral("failed %1 %2").arg(int(failure.kind())).arg(failure.message()));
        return 3;
    }
}
