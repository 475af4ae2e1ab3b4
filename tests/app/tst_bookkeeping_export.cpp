// The bookkeeper's monthly CSV exports from the command line: the application itself is
// run, and each file is read back by Python's csv module.
#include "support/csv_reader.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using ostrelo::test::readCsvWithPython;

namespace {

// exitCode starts at -1, which none of the tests accept, so a run that never finished cannot pass
// for a result.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built application with the offscreen platform, so no display is needed, and waits up
// to two minutes. If it does not start or finish in time, the Run goes back with -1 and empty
// texts.
Run runOstrelo(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OSTRELO_APP), arguments);
    Run run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString thisMonth() {
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
}

// A file that cannot be opened gives empty bytes, which the checks on the content then reject.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each case runs the application in a process of its own with --in-memory and judges it by exit
// code, printed text and written files.
class TestBookkeepingExport : public QObject {
    Q_OBJECT
private slots:
    // The demonstration company's receipt of this month, in each language's dialect.
    void theMonthsReceiptsAreWritten_data() {
        // Each row fixes a language's separator, headings and decimal sign together. German writes
        // the amount as 184,90, so its columns are parted by semicolons.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("gross");
        QTest::newRow("de") << "de"
                            << ";" << QStringList{"Datum",     "Art",          "Beschreibung",
                                                  "Lieferant", "Bruttobetrag", "USt.-Satz %",
                                                  "USt.",      "Nettobetrag",  "Notiz"}
                            << "184,90";
        QTest::newRow("en") << "en"
                            << "," << QStringList{"Date",     "Type",         "Description",
                                                  "Supplier", "Gross amount", "VAT rate %",
                                                  "VAT",      "Net amount",   "Note"}
                            << "184.90";
    }
    void theMonthsReceiptsAreWritten() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QFETCH(QStringList, header);
        QFETCH(QString, gross);
        QTemporaryDir dir;
        // This folder does not exist yet: filePath only builds the name, so the application has to
        // create it.
        const QString folder = dir.filePath(QStringLiteral("export"));
        const Run run = runOstrelo({QStringLiteral("--in-memory"), QStringLiteral("--locale"),
                                    locale, QStringLiteral("--export-receipts"), thisMonth(),
                                    QStringLiteral("--out"), folder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        // For March 2027 the name would be receipts-2027-03.csv.
        const QString path =
            QDir(folder).filePath(QStringLiteral("receipts-%1.csv").arg(thisMonth()));
        QVERIFY2(run.out.contains(path), qPrintable(run.out));
        const QByteArray bytes = contents(path);
        // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const auto rows = readCsvWithPython(bytes, separator.at(0));
        QVERIFY(rows);
        // One heading and one receipt; the at(1) below relies on this.
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0), header);
        const QStringList receipt = rows->at(1);
        // The digits in the format are copied as they stand, so this gives the third day of the
        // current month.
        QCOMPARE(receipt.at(0), QDate::currentDate().toString(QStringLiteral("yyyy-MM-03")));
        QCOMPARE(receipt.at(2), QStringLiteral("Farbe und Rollen"));
        QCOMPARE(receipt.at(4), gross);
        // Tax and net amount add up to the gross: 30.82 + 154.08 = 184.90.
        const QString decimal = locale == QLatin1String("en") ? "." : ",";
        QCOMPARE(receipt.at(6), QStringLiteral("30") + decimal + QStringLiteral("82"));
        QCOMPARE(receipt.at(7), QStringLiteral("154") + decimal + QStringLiteral("08"));
    }

    // The hours of this month twice: by site and by employee, the same shifts in each.
    void theMonthsHoursAreWritten() {
        QTemporaryDir dir;
        const Run run = runOstrelo({QStringLiteral("--in-memory"), QStringLiteral("--locale"),
                                    QStringLiteral("de"), QStringLiteral("--export-hours"),
                                    thisMonth(), QStringLiteral("--out"), dir.path()});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        const QString bySite =
            dir.filePath(QStringLiteral("hours-%1-by-site.csv").arg(thisMonth()));
        const QString byEmployee =
            dir.filePath(QStringLiteral("hours-%1-by-employee.csv").arg(thisMonth()));
        // Each file also as a spreadsheet beside it.
        QVERIFY(QFile::exists(bySite.chopped(4) + QStringLiteral(".xlsx")));
        // chopped(4) removes ".csv", so the spreadsheet must share the rest of the name.
        QVERIFY(QFile::exists(byEmployee.chopped(4) + QStringLiteral(".xlsx")));
        const auto siteRows = readCsvWithPython(contents(bySite), QLatin1Char(';'));
        const auto personRows = readCsvWithPython(contents(byEmployee), QLatin1Char(';'));
        QVERIFY(siteRows && personRows);
        QCOMPARE(siteRows->first(),
                 (QStringList{"Datum", "Person", "Baustelle", "Beginn", "Ende", "Pause (Min.)",
                              "Gearbeitet (Min.)", "Arbeitsstunden"}));
        // Heading and total already make two rows, so a third means at least one shift.
        QVERIFY2(siteRows->size() > 2, "the demonstration month has worked shifts");
        // Equal sizes also let the loop below index personRows with the same i.
        QCOMPARE(siteRows->size(), personRows->size());
        // Each file ends on its total: the minutes of its rows, and the hours made of them.
        int siteMinutes = 0, personMinutes = 0;
        // Starts behind the heading and stops before the total: with five rows, i takes 1, 2 and
        // 3.
        for (qsizetype i = 1; i + 1 < siteRows->size(); ++i) {
            const QStringList row = siteRows->at(i);
            QCOMPARE(row.size(), 8);
            QVERIFY(row.at(0).startsWith(thisMonth()));
            QVERIFY(
                QRegularExpression(QStringLiteral("^\\d{2}:\\d{2}$")).match(row.at(3)).hasMatch());
            siteMinutes += row.at(6).toInt();
            // The two files are ordered by different keys, so row i need not be the same shift in
            // both; it is the sums that are compared.
            personMinutes += personRows->at(i).at(6).toInt();
        }
        // toInt gives 0 for text that is no number; this keeps two zero sums from counting as
        // agreement.
        QVERIFY(siteMinutes > 0);
        QCOMPARE(siteMinutes, personMinutes);
        for (const auto& rows : {*siteRows, *personRows}) {
            QCOMPARE(rows.last().first(), QStringLiteral("Gesamt"));
            QCOMPARE(rows.last().at(6).toInt(), siteMinutes);
            // QString::number writes a point whatever the locale, hence the replacement: 450
            // minutes become 7.50 and then "7,50".
            QCOMPARE(rows.last().at(7), QString::number(siteMinutes / 60.0, 'f', 2)
                                            .replace(QLatin1Char('.'), QLatin1Char(',')));
        }
        // By employee: the persons come in order.
        for (qsizetype i = 2; i + 1 < personRows->size(); ++i)
            QVERIFY(personRows->at(i - 1).at(1).toLower().localeAwareCompare(
                        personRows->at(i).at(1).toLower()) <= 0);
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Each row has one thing wrong: a thirteenth month, a month in another notation, or no
        // folder.
        QTest::newRow("no month") << QStringList{"--export-receipts", "2026-13", "--out", "x"}
                                  << "--export-receipts takes a month as YYYY-MM";
        QTest::newRow("no month for hours")
            << QStringList{"--export-hours", "11/2026", "--out", "x"}
            << "--export-hours takes a month as YYYY-MM";
        QTest::newRow("no folder")
            << QStringList{"--export-hours", "2026-11"} << "--export-hours needs --out DIR";
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = runOstrelo(QStringList{QStringLiteral("--in-memory")} + arguments);
        // Exit code 2 stands for a rejected command line.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

// The test itself needs no GUI application, as the offscreen platform is set for the child
// process.
QTEST_GUILESS_MAIN(TestBookkeepingExport)
#include "tst_bookkeeping_export.moc"
