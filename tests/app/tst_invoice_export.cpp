// The bookkeeper's monthly export from the command line: the application itself is run.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// exitCode is -1 until a finished run replaces it; the tests expect 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the application to its end without a display. A process that does not start, or is not done
// after 120 seconds, leaves the Run at its defaults.
Run ostrelo(const QStringList& arguments) {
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

// Has the qpdf tool print the embedded file to its standard output, so qpdf must be on the search
// path. If it is missing or finds no such attachment, the result is empty and the checks on the
// XML fail.
QByteArray attachment(const QString& pdf, const QString& name) {
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--show-attachment=") + name, pdf});
    qpdf.waitForFinished();
    return qpdf.readAllStandardOutput();
}

} // namespace

// The exit codes tell two failures apart: 1 when an invoice was refused, 2 when the arguments were
// wrong.
class TestInvoiceExport : public QObject {
    Q_OBJECT
private slots:
    // The demonstration company's invoice of this month, in each format.
    void theMonthsInvoicesAreWritten() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("export"));
        Run run = ostrelo({QStringLiteral("--in-memory"), QStringLiteral("--export-invoices"),
                           thisMonth(), QStringLiteral("--format"), QStringLiteral("zugferd"),
                           QStringLiteral("--out"), folder});
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // Exactly one file is required before first() is used.
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().endsWith(QStringLiteral(".pdf")));
        QVERIFY(run.out.contains(QStringLiteral("wrote ")));
        QVERIFY(run.out.contains(QStringLiteral("1 written, 0 refused")));
        const QByteArray xml =
            attachment(QDir(folder).filePath(files.first()), QStringLiteral("factur-x.xml"));
        QVERIFY(xml.contains("CrossIndustryInvoice"));
        // Ties the file to its content: the file's name without ".pdf" must occur in the XML.
        QVERIFY(xml.contains(QFileInfo(files.first()).completeBaseName().toUtf8()));

        // No --format this time. The same file names, ending in .pdf, show that a PDF is the
        // default.
        run = ostrelo({QStringLiteral("--in-memory"), QStringLiteral("--export-invoices"),
                       thisMonth(), QStringLiteral("--out"), dir.filePath(QStringLiteral("pdf"))});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("pdf"))).entryList(QDir::Files), files);
    }

    // An exported invoice has left the company: a later export of that format, and a later
    // export in another language (the printed words differ), writes the file it left as.
    void aSecondExportWritesTheSameFile() {
        QTemporaryDir dir;
        // A data file in place of --in-memory, because the second process must know what the first
        // one exported.
        const QString data = dir.filePath(QStringLiteral("ostrelo.db"));
        const auto exportTo = [&](const QString& folder, const QString& locale) {
            return ostrelo({QStringLiteral("--data"), data, QStringLiteral("--locale"), locale,
                            QStringLiteral("--export-invoices"), thisMonth(),
                            QStringLiteral("--out"), dir.filePath(folder)});
        };
        // The first run starts from a data file that does not exist yet.
        Run run = exportTo(QStringLiteral("first"), QStringLiteral("de"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        run = exportTo(QStringLiteral("again"), QStringLiteral("en"));
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
        const QStringList files =
            QDir(dir.filePath(QStringLiteral("first"))).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile first(dir.filePath(QStringLiteral("first/") + files.first()));
        // Looked up under the first run's name, so a second export under another name fails at
        // open.
        QFile again(dir.filePath(QStringLiteral("again/") + files.first()));
        QVERIFY(first.open(QIODevice::ReadOnly) && again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), first.readAll());
    }

    // An e-invoice that cannot be made is refused with what is missing; the exit code says so.
    void aRefusalIsSaidAndFailsTheRun() {
        QTemporaryDir dir;
        const Run run = ostrelo({QStringLiteral("--in-memory"), QStringLiteral("--locale"),
                                 QStringLiteral("en"), QStringLiteral("--export-invoices"),
                                 thisMonth(), QStringLiteral("--format"),
                                 QStringLiteral("xrechnung"), QStringLiteral("--out"), dir.path()});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(QStringLiteral("buyer reference (Leitweg-ID)")),
                 qPrintable(run.err));
        QVERIFY(run.out.contains(QStringLiteral("0 written, 1 refused")));
        // A refused invoice leaves no file behind, not even a partial one.
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Four digits, a dash and two more are not enough: 13 is no month.
        QTest::newRow("no month") << QStringList{"--export-invoices", "2026-13", "--out", "x"}
                                  << "YYYY-MM";
        // The month and the folder are in order here, so the format alone is the cause of the
        // refusal.
        QTest::newRow("no such format")
            << QStringList{"--export-invoices", "2026-11", "--format", "docx", "--out", "x"}
            << "pdf, zugferd or xrechnung";
        QTest::newRow("no folder") << QStringList{"--export-invoices", "2026-11"} << "--out";
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const Run run = ostrelo(QStringList{QStringLiteral("--in-memory")} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

// A core application is enough here; QProcess needs no window system in the test.
QTEST_GUILESS_MAIN(TestInvoiceExport)
#include "tst_invoice_export.moc"
