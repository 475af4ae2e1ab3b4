// Electronic invoices checked offline with the official artefacts: the Factur-X schema of
// the EN 16931 profile (xmllint) and the CEN and XRechnung business rules (Saxon-HE), each run
// once over a whole folder of written invoices.
#include "core/reactive/error_info.h"
#include "core/utils/formatting.h"
#include "features/invoices/data/factur_x.h"
#include "features/invoices/domain/e_invoice.h"
#include "features/invoices/domain/invoice_issue.h"
#include "features/invoices/domain/invoice_totals.h"
#include "features/invoices/presentation/invoice_pdf.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace ostrelo;

namespace {

// The folder hangs on the source directory set by the build, so the tests find their schemas from
// whatever directory they are started in.
const QString kData = QStringLiteral(OSTRELO_SOURCE_DIR "/tests/data/einvoice");

// A seller with everything both profiles ask for, so eInvoiceGaps finds nothing missing in it. It
// has a VAT id but no tax number, and the gap tests rely on that: clearing the VAT id leaves no
// tax identification at all. Each call returns a new object that a test may change freely.
Company company() {
    Company c;
    c.name = QStringLiteral("Keller Bau GmbH");
    c.street = QStringLiteral("Werkstraße 7");
    c.postalCode = QStringLiteral("71634");
    c.city = QStringLiteral("Ludwigsburg");
    c.country = QStringLiteral("Deutschland");
    c.vatId = QStringLiteral("DE123456789");
    c.iban = QStringLiteral("DE12 6045 0050 0000 1234 56");
    c.bic = QStringLiteral("SOLADES1LBG");
    c.email = QStringLiteral("office@keller-bau.example");
    c.phone = QStringLiteral("+49 7141 1234");
    return c;
}

// A complete buyer in another country than the seller, with the country given by name, as a user
// types it. The id is the one the invoices built below refer to.
Customer customer() {
    Customer c;
    c.id = QStringLiteral("customer-1");
    c.kind = CustomerKind::Organisation;
    c.companyName = QStringLiteral("Hausverwaltung Berger GmbH");
    c.contactPerson = QStringLiteral("Anna Berger");
    c.street = QStringLiteral("Mariahilfer Straße 12");
    c.postalCode = QStringLiteral("1060");
    c.city = QStringLiteral("Wien");
    c.country = QStringLiteral("Österreich");
    c.vatId = QStringLiteral("ATU12345678");
    return c;
}

// The id is made of quantity and price, such as "p-240-18.5", so two positions with the same
// figures would share it; randomInvoice replaces it for that reason.
InvoicePosition position(double quantity, const QString& unit, double price, double rate = 20,
                         double discount = 0, const QString& text = QStringLiteral("Arbeiten")) {
    InvoicePosition p;
    p.id = QStringLiteral("p-%1-%2").arg(quantity).arg(price);
    p.description = text;
    p.quantity = quantity;
    p.unit = unit;
    p.unitPrice = price;
    p.vatRate = rate;
    p.discountPercent = discount;
    return p;
}

// The invoice is already sent and carries a buyer reference, which the XRechnung profile demands.
// The date matters too: the credit note test looks for 6 December in the XML.
Invoice invoice(QList<InvoicePosition> positions, double discount = 0) {
    Invoice i;
    i.id = QStringLiteral("invoice-1");
    i.number = QStringLiteral("RE-2026-0042");
    i.customerId = QStringLiteral("customer-1");
    i.customerName = QStringLiteral("Hausverwaltung Berger GmbH");
    i.status = InvoiceStatus::Sent;
    i.date = QDate(2026, 12, 6);
    i.positions = std::move(positions);
    i.discountPercent = discount;
    i.reference = QStringLiteral("04011000-12345-03");
    return i;
}

// 240 × 18.50 = 4440 and 850 make 5290 net; 20 % VAT adds 1058, so the gross is 6348. With the 10
// % invoice discount used in several cases it is 4761 net, 952.20 VAT and 5713.20 gross.
const QList<InvoicePosition> worked{position(240, QStringLiteral("m²"), 18.50),
                                    position(1, QStringLiteral("pauschal"), 850.00)};

// One invoice to be written. The name becomes the file name and appears in failure messages, so
// two cases of one profile must not share it: the second would overwrite the first.
struct Case {
    QString name;
    Invoice invoice;
    EInvoiceProfile profile = EInvoiceProfile::En16931;
};

// The order is part of the contract: the cancellation below takes the case at index 2, and other
// tests take the first and second. New cases therefore belong at the end, or those places have to
// be adjusted with them.
QList<Case> cases() {
    QList<Case> list;
    list << Case{QStringLiteral("worked"), invoice(worked)};
    list << Case{QStringLiteral("worked-discount"), invoice(worked, 10)};
    // Three rates, a line discount and an invoice discount on top of each other. The first line is
    // 12.5 × 52.40 = 655.00, less 5 % 622.25, before the 3 % of the whole invoice come off.
    list << Case{QStringLiteral("two-rates"),
                 invoice({position(12.5, QStringLiteral("h"), 52.40, 20, 5),
                          position(3, QStringLiteral("Stk"), 19.99, 10),
                          position(7, QStringLiteral("kg"), 2.35, 13)},
                         3)};
    // A credit inside an ordinary invoice is a negative quantity at a positive price: 480 − 80
    // leaves 400 net.
    list << Case{QStringLiteral("credit-line"),
                 invoice({position(40, QStringLiteral("m"), 12.00),
                          position(-1, QStringLiteral("pauschal"), 80.00, 20, 0,
                                   QStringLiteral("Gutschrift Anfahrt"))})};
    Invoice small = invoice(worked);
    // The positions keep their 20 %, so the flag on the invoice alone has to decide how the VAT is
    // stated.
    small.isSmallBusiness = true;
    list << Case{QStringLiteral("small-business"), small};
    Invoice period = invoice(worked);
    period.serviceFrom = QDate(2026, 11, 2);
    period.serviceTo = QDate(2026, 11, 27);
    list << Case{QStringLiteral("service-period"), period};
    QList<InvoicePosition> units;
    // "Sack" has no unit code of its own, so the list also covers the fallback.
    for (const QString& unit :
         {QStringLiteral("Stk"), QStringLiteral("h"), QStringLiteral("Std"), QStringLiteral("m"),
          QStringLiteral("m²"), QStringLiteral("m³"), QStringLiteral("kg"), QStringLiteral("l"),
          QStringLiteral("t"), QStringLiteral("pauschal"), QStringLiteral("psch"),
          QStringLiteral("Sack")})
        units << position(2, unit, 10.25);
    list << Case{QStringLiteral("every-unit"), invoice(units)};
    list << Case{QStringLiteral("xrechnung"), invoice(worked, 10), EInvoiceProfile::XRechnung};
    // A rate of 0 beside one of 20 on an invoice that is not a small business's: the zero rate
    // needs a tax group of its own in the XML.
    Invoice zero = invoice({position(2, QStringLiteral("Stk"), 10, 0), position(1, "h", 40)});
    list << Case{QStringLiteral("zero-rated-line"), zero};
    list << Case{QStringLiteral("rates-rounding-apart"),
                 invoice({position(1, QStringLiteral("Stk"), 0.25, 10),
                          position(1, QStringLiteral("Stk"), 1.50, 13)})};
    // Cancellation invoices: credit notes of the invoices they reverse.
    const Invoice twoRates = list.at(2).invoice;
    // The two-rate invoice was copied out of the list, so the list may grow here without leaving a
    // reference into moved storage.
    list << Case{QStringLiteral("cancellation"),
                 cancellationOf(twoRates, QStringLiteral("RE-2026-0050"), QDate(2026, 12, 20),
                                QStringLiteral("de"))};
    list << Case{QStringLiteral("cancellation-xrechnung"),
                 cancellationOf(invoice(worked, 10), QStringLiteral("RE-2026-0051"),
                                QDate(2026, 12, 21), QStringLiteral("de")),
                 EInvoiceProfile::XRechnung};
    return list;
}

// A random invoice of the seeded generator: 1 to 12 positions with rates, line discounts,
// units, quantities and prices a building company writes, sometimes an invoice discount.
Invoice randomInvoice(QRandomGenerator& random, int n) {
    // Each draw moves the generator on. Adding, dropping or reordering one, or changing a list's
    // length, gives different invoices from there on, even with the same seed.
    static const QStringList units = {"Stk", "h", "m", "m²",       "m³",
                                      "kg",  "l", "t", "pauschal", "Sack"};
    static const QList<double> rates = {20, 10, 13, 19, 7, 0};
    QList<InvoicePosition> positions;
    const int count = 1 + random.bounded(12);
    for (int i = 0; i < count; ++i) {
        // The upper bound of bounded is exclusive. A quarter of the draws aim at whole quantities
        // from 1 to 19, the rest at hundredths from 0.01 to 999.99.
        const double quantity =
            random.bounded(4) == 0 ? random.bounded(1, 20) : random.bounded(1, 100000) / 100.0;
        const double price = random.bounded(1, 500000) / 100.0;
        const double rate = rates[random.bounded(int(rates.size()))];
        // About one line in five has a discount, from 1 to 29 percent.
        const double discount = random.bounded(5) == 0 ? random.bounded(1, 30) : 0;
        InvoicePosition p =
            position(quantity, units[random.bounded(int(units.size()))], price, rate, discount);
        // Random lines can repeat a quantity and price, so the id is taken from the invoice and
        // line counters instead.
        p.id = QStringLiteral("r%1-%2").arg(n).arg(i);
        positions << p;
    }
    // One invoice in four gets a discount of 1 to 14 percent on the whole.
    Invoice i = invoice(positions, random.bounded(4) == 0 ? random.bounded(1, 15) : 0);
    // The counter is padded to four digits: 7 gives "RE-2026-0007".
    i.number = QStringLiteral("RE-2026-%1").arg(n, 4, 10, QLatin1Char('0'));
    i.isSmallBusiness = random.bounded(20) == 0;
    return i;
}

// When the file cannot be opened, QVERIFY marks the test as failed and leaves this helper, not the
// test calling it. The file is flushed and closed when it goes out of scope, so other programs can
// read it on return.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs a program to its end; its output (the exit code added when it is not 0).
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    // Errors and normal output go into one text, so a failure message shows what the program
    // complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The limit is ten minutes. A program that cannot be started ends here as well, with exitCode
    // left untouched, so a caller should give it a failing value beforehand.
    if (!process.waitForFinished(600000))
        return QStringLiteral("did not finish");
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAll()) +
           (process.exitCode() == 0 ? QString()
                                    : QStringLiteral("\nexit code %1").arg(process.exitCode()));
}

// Applies a rule set (compiled to XSLT) to every file of `in`; the failed asserts per file.
QStringList failedRules(const QString& rules, const QString& in, const QString& out) {
    // The source is a folder, so Saxon writes one report per invoice into a folder, which is
    // created first.
    QDir().mkpath(out);
    // One call covers the whole folder; starting Java and loading the rules for each of a thousand
    // invoices would take far longer.
    const QString output =
        run(QStringLiteral("java"),
            {QStringLiteral("-cp"), QStringLiteral("/usr/share/java/Saxon-HE.jar"),
             QStringLiteral("net.sf.saxon.Transform"), QStringLiteral("-s:") + in,
             QStringLiteral("-xsl:") + rules, QStringLiteral("-o:") + out});
    QStringList failures;
    QDirIterator files(out, {QStringLiteral("*.xml")}, QDir::Files);
    // Counted so that a run without reports, for example because Java is missing, is not mistaken
    // for one without failures.
    int reports = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        ++reports;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader svrl(&file);
        while (!svrl.atEnd()) {
            svrl.readNext();
            if (svrl.isStartElement() && svrl.name() == QLatin1String("failed-assert")) {
                const QString id = svrl.attributes().value(QLatin1String("id")).toString();
                const QString flag = svrl.attributes().value(QLatin1String("flag")).toString();
                QString text;
                // The message sits in elements nested inside the assert, so all text up to its end
                // tag is gathered. The check for the end of the document stops the loop on a
                // truncated report.
                while (!(svrl.isEndElement() && svrl.name() == QLatin1String("failed-assert")) &&
                       !svrl.atEnd()) {
                    svrl.readNext();
                    if (svrl.isCharacters())
                        text += svrl.text();
                }
                // Warnings and information do not fail an invoice. An assert without a flag counts
                // as a failure.
                if (flag != QLatin1String("warning") && flag != QLatin1String("information"))
                    failures << QFileInfo(path).baseName() + QStringLiteral(": ") + id +
                                    QStringLiteral(" ") + text.simplified().left(160);
            }
        }
    }
    // The program's own output is the best explanation here, so it takes the place of the missing
    // rule texts.
    if (reports == 0)
        failures << QStringLiteral("no report written: ") + output.left(2000);
    return failures;
}

// Returns the text of the first element with this local name, whatever its prefix, and an empty
// string when there is none. Names such as TypeCode occur several times in an invoice; the one of
// the document itself comes first, and that is the one the tests rely on.
QString valueOf(const QByteArray& xml, const QString& element) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == element)
            return reader.readElementText();
    }
    return {};
}

} // namespace

class TestEInvoice : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the formatting data is there before a PDF is built.
    void initTestCase() { loadFormattingData(); }

    // Every case and a thousand seeded random invoices pass the schema and both rule sets.
    void writtenInvoicesPassTheOfficialRules() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // One folder per profile, because a rule set is applied to a whole folder and the
        // XRechnung rules do not fit the other invoices.
        QDir(dir.path()).mkpath(QStringLiteral("en16931"));
        QDir(dir.path()).mkpath(QStringLiteral("xrechnung"));
        QStringList files;
        const auto add = [&](const QString& name, const Invoice& invoice, EInvoiceProfile profile) {
            const QString folder = profile == EInvoiceProfile::XRechnung
                                       ? QStringLiteral("xrechnung")
                                       : QStringLiteral("en16931");
            const QString path = dir.filePath(folder + QLatin1Char('/') + name + ".xml");
            // An invoice with gaps would fail the rules for a reason that has nothing to do with
            // the writer, so completeness is checked first and the case named. A failure leaves
            // the lambda alone, and the remaining invoices are still tried.
            QVERIFY2(eInvoiceGaps(invoice, customer(), company(), profile).isEmpty(),
                     qPrintable(name));
            write(path, ciiInvoiceXml(invoice, customer(), company(), profile, "de"));
            files << path;
        };
        for (const Case& c : cases())
            add(c.name, c.invoice, c.profile);
        // The fixed seed makes each run write the same thousand invoices, so a failing
        // "random-0123" can be produced again.
        QRandomGenerator random(20261216);
        for (int n = 0; n < 1000; ++n) {
            const Invoice made = randomInvoice(random, n);
            // Every seventh one is cancelled too.
            const Invoice written = n % 7 == 3
                                        ? cancellationOf(made, made.number + QStringLiteral("-S"),
                                                         QDate(2026, 12, 20), QStringLiteral("de"))
                                        : made;
            // Every tenth invoice is an XRechnung. Sevens and tens share no factor, so some are
            // both: number 10 leaves 3 when divided by 7 and is a cancelled XRechnung, as is 80.
            add(QStringLiteral("random-%1").arg(n, 4, 10, QLatin1Char('0')), written,
                n % 10 == 0 ? EInvoiceProfile::XRechnung : EInvoiceProfile::En16931);
        }

        // All files go into one xmllint call, which prints a line per file and further lines for
        // each violation.
        const QString schema =
            run(QStringLiteral("xmllint"),
                QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"),
                            kData + QStringLiteral("/xsd/Factur-X_1.07.3_EN16931.xsd")} +
                    files);
        // Files that pass are reported as "validates", so what remains after the filter are schema
        // errors and files that fail to validate.
        const QStringList invalid = schema.split(QLatin1Char('\n'))
                                        .filter(QRegularExpression(QStringLiteral("error|fail")));
        // One mistake in the writer can hit a thousand files; twenty lines are enough to see it.
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid.mid(0, 20).join(QLatin1Char('\n'))));

        const QString en16931 = kData + QStringLiteral("/schematron/EN16931-CII-validation.xslt");
        QStringList failures =
            failedRules(en16931, dir.filePath("en16931"), dir.filePath("out-en16931"));
        // An XRechnung has to meet the European rules and, after that, its own. Each run gets its
        // own output folder, as the reports carry the names of the invoices and would overwrite
        // one another.
        failures += failedRules(en16931, dir.filePath("xrechnung"), dir.filePath("out-x-en"));
        failures += failedRules(kData + QStringLiteral("/schematron/XRechnung-CII-validation.xsl"),
                                dir.filePath("xrechnung"), dir.filePath("out-xrechnung"));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 30).join(QLatin1Char('\n'))));
    }

    // The XML carries the figures of the invoice printed as an e-invoice.
    void theFiguresAreThePrintedOnes() {
        for (const Case& c : cases()) {
            const QByteArray xml =
                ciiInvoiceXml(c.invoice, customer(), company(), c.profile, QStringLiteral("en"));
            // The totals come from the function that the rest of the app uses, not from figures
            // typed in here, so the XML is held to the same rounding.
            const InvoiceTotals totals = invoiceTotals(c.invoice);
            // A credit note states the amounts its cancellation invoice takes back.
            const double sign = c.invoice.cancels ? -1 : 1;
            // Amounts are compared as text with two decimals and a point, so a missing trailing
            // zero or a third decimal fails too.
            QCOMPARE(valueOf(xml, "GrandTotalAmount"),
                     QString::number(sign * totals.gross, 'f', 2));
            QCOMPARE(valueOf(xml, "TaxBasisTotalAmount"),
                     QString::number(sign * totals.net, 'f', 2));
            QCOMPARE(valueOf(xml, "TaxTotalAmount"),
                     QString::number(sign * totals.vatTotal, 'f', 2));
        }
    }

    // A cancellation invoice leaves as a credit note (381) of the invoice it reverses, naming
    // that invoice's number and date (BG-3); an ordinary invoice is a commercial invoice (380).
    void aCancellationIsACreditNoteOfItsInvoice() {
        const Invoice original = invoice(worked, 10);
        const Invoice cancellation = cancellationOf(original, QStringLiteral("RE-2026-0050"),
                                                    QDate(2026, 12, 20), QStringLiteral("de"));
        const QByteArray xml =
            ciiInvoiceXml(cancellation, customer(), company(), EInvoiceProfile::En16931, "de");
        QCOMPARE(valueOf(xml, "TypeCode"), QStringLiteral("381"));
        // The number is that of the reversed invoice, not the new RE-2026-0050.
        QCOMPARE(valueOf(xml, "IssuerAssignedID"), QStringLiteral("RE-2026-0042"));
        // Format 102 is year, month and day without separators: the original's 6 December, not the
        // cancellation's own date of the 20th.
        QVERIFY(xml.contains("<qdt:DateTimeString format=\"102\">20261206</qdt:DateTimeString>"));
        // The type of the document already says that the amounts go back. A minus sign on the
        // quantity as well would reverse them a second time, so 240 must stand without one.
        QVERIFY(xml.contains(">240</ram:BilledQuantity>"));
        QVERIFY(!xml.contains("-240"));
        const QByteArray plain =
            ciiInvoiceXml(original, customer(), company(), EInvoiceProfile::En16931, "de");
        QCOMPARE(valueOf(plain, "TypeCode"), QStringLiteral("380"));
        QVERIFY(!plain.contains("InvoiceReferencedDocument"));
    }

    // Rounded per rate, two rates can add up to a cent more than the lines' VAT rounded once:
    // the VAT total is the sum of the rates, on the page as in the XML.
    void theVatTotalIsTheSumOfItsRates() {
        const Invoice apart = invoice({position(1, QStringLiteral("Stk"), 0.25, 10),
                                       position(1, QStringLiteral("Stk"), 1.50, 13)});
        const InvoiceTotals totals = invoiceTotals(apart);
        // 10 % of 0.25 is 0.025, rounded to 0.03; 13 % of 1.50 is 0.195, rounded to 0.20; together
        // 0.23. Rounding the sum of 0.220 just once would give 0.22. The net of 1.75 makes the
        // gross 1.98.
        QCOMPARE(totals.vatTotal, 0.23);
        QCOMPARE(totals.gross, 1.98);
        const QByteArray xml = ciiInvoiceXml(apart, customer(), company(), EInvoiceProfile::En16931,
                                             QStringLiteral("de"));
        QCOMPARE(valueOf(xml, "TaxTotalAmount"), QStringLiteral("0.23"));
    }

    // The hybrid: PDF/A-3 with the XML inside, as readers of Factur-X and ZUGFeRD expect it.
    void theHybridPdfCarriesTheXml_data() {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("level");
        // The profile decides the name of the embedded file and the conformance level in the
        // metadata. Readers look for exactly these names, so they are spelled out here.
        QTest::newRow("Factur-X") << int(EInvoiceProfile::En16931) << "factur-x.xml"
                                  << "EN 16931";
        QTest::newRow("XRechnung") << int(EInvoiceProfile::XRechnung) << "xrechnung.xml"
                                   << "XRECHNUNG";
    }
    void theHybridPdfCarriesTheXml() {
        QFETCH(int, profile);
        QFETCH(QString, fileName);
        QFETCH(QString, level);
        const Invoice invoice = cases().at(1).invoice;
        const QByteArray xml = ciiInvoiceXml(invoice, customer(), company(),
                                             EInvoiceProfile(profile), QStringLiteral("de"));
        // The base has to be built as an archival PDF: facturXPdf extends such a file and throws a
        // Failure for an ordinary one.
        const QByteArray base = invoicePdf(QStringLiteral("de"), invoice, customer(), company())
                                    .build(a4Format(), PdfKind::ArchivalA1b);
        const QByteArray hybrid = facturXPdf(base, xml, EInvoiceProfile(profile));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("invoice.pdf"));
        write(path, hybrid);
        QVERIFY(hybrid.startsWith("%PDF-1.7"));

        // Stays at -1 when qpdf is missing or does not finish, so the check below cannot pass by
        // accident.
        int exit = -1;
        const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &exit);
        // qpdf ends with 0 for a file without errors or warnings; a mere warning gives another
        // code and fails here as well.
        QVERIFY2(exit == 0, qPrintable(check));
        QProcess show;
        show.start(QStringLiteral("qpdf"), {QStringLiteral("--show-attachment=") + fileName, path});
        QVERIFY(show.waitForFinished());
        // The attachment must come back byte for byte. Standard output is read by itself, as a
        // message mixed in from the error channel would spoil the comparison.
        QCOMPARE(show.readAllStandardOutput(), xml);

        // The catalogue names the file as associated with the document, as its alternative.
        QProcess dump;
        dump.start(QStringLiteral("qpdf"),
                   {QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"), path});
        QVERIFY(dump.waitForFinished());
        // In version 2 of qpdf's JSON the "qpdf" entry is an array: a header first, then the map
        // of objects, hence index 1.
        const QJsonObject objects =
            QJsonDocument::fromJson(dump.readAllStandardOutput()).object()["qpdf"][1].toObject();
        // References are written like "12 0 R", while the map's keys carry "obj:" in front. A
        // reference that leads nowhere gives an empty object, so the comparisons that follow fail
        // instead of crashing.
        const auto object = [&](const QJsonValue& reference) {
            return objects[QStringLiteral("obj:") + reference.toString()].toObject();
        };
        // From the trailer to the catalogue; from there the associated file, its file
        // specification and the embedded stream are followed one reference after another.
        const QJsonObject root = object(objects["trailer"]["value"]["/Root"])["value"].toObject();
        const QJsonArray associated = root["/AF"].toArray();
        QCOMPARE(associated.size(), 1);
        const QJsonObject fileEntry = object(associated.first())["value"].toObject();
        QCOMPARE(fileEntry["/AFRelationship"].toString(), QStringLiteral("/Alternative"));
        // The "u:" is qpdf's mark for a text string and not part of the name in the PDF.
        QCOMPARE(fileEntry["/F"].toString(), QStringLiteral("u:") + fileName);
        QCOMPARE(fileEntry["/UF"].toString(), QStringLiteral("u:") + fileName);
        const QJsonObject stream =
            object(fileEntry["/EF"]["/F"]).value(QLatin1String("stream"))["dict"].toObject();
        QCOMPARE(stream["/Subtype"].toString(), QStringLiteral("/text/xml"));
        // The JSON shows the name decoded. In the file itself the slash inside the name has to be
        // written as #2F, since a bare one would begin a new name, so the raw bytes are searched
        // as well, in either letter case.
        QVERIFY(hybrid.toLower().contains("/subtype /text#2fxml"));
        QCOMPARE(stream.value(QLatin1String("/Params"))["/Size"].toInt(), xml.size());
        // The name tree may be a reference to an object or stand directly in the catalogue; both
        // are valid.
        QVERIFY(root["/Names"].isString() || root["/Names"].isObject());

        const QString meta = run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), path});
        // XMP allows a property as an element or as an attribute, so both pdfaid:part>3 and
        // pdfaid:part="3 are accepted.
        QVERIFY2(meta.contains(QRegularExpression(QStringLiteral("pdfaid:part(>|=\")3"))),
                 qPrintable(meta));
        QVERIFY(meta.contains(QStringLiteral("<fx:ConformanceLevel>") + level));
        QVERIFY(meta.contains(QStringLiteral("<fx:DocumentFileName>") + fileName));
        // PDF/A accepts metadata fields outside its predefined schemas only with a description of
        // their own schema, which the fx fields need.
        QVERIFY(meta.contains(QStringLiteral("pdfaSchema:namespaceURI")));
        // The text is still the invoice's.
        QVERIFY(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")})
                    .contains(QStringLiteral("RE-2026-0042")));

        // PDFBox checks PDF/A-1b; what PDF/A-3 allows beyond it (embedded files, the /AF
        // key, a later PDF version) is all it may report.
        const QString java = QStringLiteral("/usr/share/java/");
        // Replacing the start of each string puts the folder in front of the jar's name. The colon
        // that joins them is the separator on Unix systems.
        const QString classPath =
            QStringList{"preflight.jar",       "pdfbox2.jar",          "fontbox2.jar", "xmpbox.jar",
                        "commons-logging.jar", "javax.activation.jar", "jaxb-api.jar"}
                .replaceInStrings(QRegularExpression(QStringLiteral("^")), java)
                .join(QLatin1Char(':'));
        const QString preflight =
            run(QStringLiteral("java"),
                {QStringLiteral("-cp"), classPath,
                 QStringLiteral("org.apache.pdfbox.preflight.Validator_A1b"), path});
        QStringList faults;
        // Picks the error code from the start of a line: "1.4.7 : ..." gives "1.4.7". Lines
        // without a dotted number before the colon are ignored.
        static const QRegularExpression code(QStringLiteral("^\\s*(\\d+(\\.\\d+)+)\\s*:"));
        for (const QString& line : preflight.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = code.match(line);
            if (match.hasMatch() &&
                !QStringList{"1.4.7", "1.2.9", "7.11.2"}.contains(match.captured(1)))
                faults << line.trimmed();
        }
        // Makes sure that the validator gave a verdict. With a jar missing there would be no error
        // codes either, and the list of faults alone would look fine.
        QVERIFY2(preflight.contains(QStringLiteral("valid PDF/A-1b")),
                 qPrintable(preflight.left(2000)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aPdfThatIsNoArchiveIsRefused() {
        const Invoice invoice = cases().first().invoice;
        // Without a kind, build makes an ordinary PDF that cannot become PDF/A-3 just by adding a
        // file. It is refused with the same exception as bytes that are no PDF at all.
        const QByteArray plain =
            invoicePdf(QStringLiteral("de"), invoice, customer(), company()).build(a4Format());
        QVERIFY_THROWS_EXCEPTION(Failure, facturXPdf(plain, "<x/>", EInvoiceProfile::En16931));
        QVERIFY_THROWS_EXCEPTION(Failure, facturXPdf("no pdf", "<x/>", EInvoiceProfile::En16931));
    }

    void unitCodes_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("code");
        // Several spellings share a code, letter case and outer blanks do not matter, and both an
        // unknown and an empty unit fall back to C62.
        const QList<std::pair<const char*, const char*>> table = {
            {"Stk", "C62"}, {"h", "HUR"},    {"Std", "HUR"},  {"m", "MTR"}, {"m²", "MTK"},
            {"m³", "MTQ"},  {"kg", "KGM"},   {"l", "LTR"},    {"t", "TNE"}, {"pauschal", "LS"},
            {"psch", "LS"}, {" M² ", "MTK"}, {"Sack", "C62"}, {"", "C62"}};
        // The units hold characters such as ² and are read as UTF-8; the codes are plain ASCII.
        for (const auto& [unit, code] : table)
            QTest::newRow(unit) << QString::fromUtf8(unit) << QString::fromLatin1(code);
    }
    void unitCodes() {
        QFETCH(QString, unit);
        QFETCH(QString, code);
        QCOMPARE(unitCode(unit), code);
    }

    // A unit without a code of its own keeps its text with the line.
    void anUnknownUnitKeepsItsText() {
        const QByteArray xml = ciiInvoiceXml(invoice({position(3, "Sack", 9.9)}), customer(),
                                             company(), EInvoiceProfile::En16931, "de");
        QVERIFY(xml.contains("unitCode=\"C62\""));
        // The code C62 alone would lose what the user typed, so the word goes into a note, the
        // first one in this XML.
        QCOMPARE(valueOf(xml, "Content"), QStringLiteral("Sack"));
    }

    // What is missing is named, with where to fill it in; nothing is written for it.
    void gaps_data() {
        QTest::addColumn<Invoice>("invoice");
        QTest::addColumn<std::optional<Customer>>("buyer");
        QTest::addColumn<Company>("seller");
        QTest::addColumn<int>("profile");
        QTest::addColumn<QList<EInvoiceGap>>("gaps");
        // Applies a change to a fresh complete company, so each row lacks just what it names and
        // no row affects another.
        const auto without = [](auto change) {
            Company c = company();
            change(c);
            return c;
        };
        // Checked with XRechnung, the profile that asks for more, so nothing may be missing there.
        QTest::newRow("complete") << invoice(worked) << std::optional(customer()) << company()
                                  << int(EInvoiceProfile::XRechnung) << QList<EInvoiceGap>{};
        // Either tax identification is enough; the seller need not have both.
        QTest::newRow("tax number instead of VAT id")
            << invoice(worked) << std::optional(customer()) << without([](Company& c) {
                   c.vatId.clear();
                   c.taxNumber = QStringLiteral("71/123/45678");
               })
            << int(EInvoiceProfile::En16931) << QList<EInvoiceGap>{};
        // A field holding nothing but blanks counts as empty.
        QTest::newRow("neither VAT id nor tax number")
            << invoice(worked) << std::optional(customer())
            << without([](Company& c) { c.vatId = QStringLiteral("  "); })
            << int(EInvoiceProfile::En16931) << QList<EInvoiceGap>{EInvoiceGap::SellerTaxId};
        // The list is compared in order, so the country has to be reported before the IBAN. A
        // country name that is not recognised is a gap, just like a missing one.
        QTest::newRow("no IBAN, unknown country")
            << invoice(worked) << std::optional(customer()) << without([](Company& c) {
                   c.iban.clear();
                   c.country = QStringLiteral("Atlantis");
               })
            << int(EInvoiceProfile::En16931)
            << QList<EInvoiceGap>{EInvoiceGap::SellerCountry, EInvoiceGap::SellerIban};
        Invoice unreferenced = invoice(worked);
        unreferenced.reference.clear();
        QTest::newRow("XRechnung without buyer reference")
            << unreferenced << std::optional(customer()) << company()
            << int(EInvoiceProfile::XRechnung) << QList<EInvoiceGap>{EInvoiceGap::BuyerReference};
        QTest::newRow("EN 16931 without buyer reference")
            << unreferenced << std::optional(customer()) << company()
            << int(EInvoiceProfile::En16931) << QList<EInvoiceGap>{};
        // The rest of the address is still there; the missing street alone makes it incomplete.
        Customer homeless = customer();
        homeless.street.clear();
        QTest::newRow("customer without street")
            << invoice(worked) << std::optional(homeless) << company()
            << int(EInvoiceProfile::En16931) << QList<EInvoiceGap>{EInvoiceGap::BuyerAddress};
        // Without a customer that is the one gap reported for the buyer: the address is not
        // complained about as well.
        QTest::newRow("no customer, no position")
            << invoice({}) << std::optional<Customer>() << company()
            << int(EInvoiceProfile::En16931)
            << QList<EInvoiceGap>{EInvoiceGap::Customer, EInvoiceGap::Positions};
    }
    void gaps() {
        QFETCH(Invoice, invoice);
        QFETCH(std::optional<Customer>, buyer);
        QFETCH(Company, seller);
        QFETCH(int, profile);
        QFETCH(QList<EInvoiceGap>, gaps);
        QCOMPARE(eInvoiceGaps(invoice, buyer, seller, EInvoiceProfile(profile)), gaps);
        // The opening bracket begins the hint where to fill in what is missing, so each gap needs
        // one in all three languages. Rows without gaps skip the loop.
        for (const EInvoiceGap gap : gaps)
            for (const QString language : {"de", "en", "sq"})
                QVERIFY(eInvoiceGapText(gap, language).contains(QLatin1Char('(')));
    }
};

QTEST_MAIN(TestEInvoice)
#include "tst_e_invoice.moc"
