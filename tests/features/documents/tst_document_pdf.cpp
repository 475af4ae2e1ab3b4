/*
 * Builds invoices and a quote into PDF bytes and reads them back with the poppler tools, so the
 * checks cover what a reader of the file finds. A test prepares an invoice or offer, builds it,
 * and lets pdftools turn the bytes into text, lines, font rows or page information to compare.
 * Expected texts are searched in reading order, which ties them to the layout as well as to the
 * wording. The formatting data has to be loaded before the first document is built.
 */
#include "core/print/print_fonts.h"
#include "core/utils/formatting.h"
#include "features/documents/document_fixtures.h"
#include "features/documents/domain/document_pdf.h"
#include "features/offers/domain/offer_document.h"
#include "support/pdf_tools.h"

#include <QRegularExpression>
#include <QTest>

using namespace ostrelo;

namespace {

// Whether every expected text occurs in `text`, each after the one before; the first one
// missing (or out of order) otherwise.
QString firstMissingInOrder(const QString& text, const QStringList& expected) {
    // Each search starts behind the previous match, so a text expected twice has to occur twice:
    // "Keller Bau GmbH" opens the German list and is needed again in the sender line and the
    // footer. Taking the earliest match leaves the most text for the items that follow.
    qsizetype from = 0;
    for (const QString& item : expected) {
        const qsizetype at = text.indexOf(item, from);
        // An item that occurs only before `from` is reported as out of order; one that occurs
        // nowhere is returned as it is.
        if (at < 0)
            return item + (text.contains(item) ? QStringLiteral(" (out of order)") : QString());
        from = at + item.size();
    }
    // Empty means that all were found, which is what callers test with isEmpty().
    return QString();
}

QByteArray buildFor(const Invoice& invoice, const Company& company,
                    const QString& language = QStringLiteral("de")) {
    return fixtures::invoicePdfFor(invoice, company, language).build(a4Format());
}

} // namespace

class TestDocumentPdf : public QObject {
    Q_OBJECT
private slots:
    // A skip raised in initTestCase() skips all the tests of the class, so none of them has to ask
    // for the tools again.
    void initTestCase() {
        loadFormattingData();
        if (!pdftools::available())
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdftoppm) are not installed");
    }

    // The amounts follow from the two lines: 240 × 18.50 = 4,440.00, plus 850.00 gives 5,290.00
    // net; 20 % of that is 1,058.00, together 6,348.00. The due date is the invoice date, 6
    // December, plus 14 days.
    void workedExample_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        // Appended to each language's list, since the footer stays the same in all three. Columns
        // that stand side by side come out of the extraction as one line, hence name, phone, bank
        // and UID in a single text.
        const QStringList footer = {
            "Keller Bau GmbH +49 7141 12345 Kreissparkasse Ludwigsburg UID: DE123456789",
            "www.kellerbau.example", "BIC: SOLADES1LBG"};
        // The only row that also checks the letterhead and the recipient. Lines of the address
        // alternate with the invoice's facts ("Frau" stands between the invoice date and the due
        // date), so moving either block can change the expected order.
        QTest::newRow("de")
            << "de"
            << (QStringList{"Keller Bau GmbH",
                            "Werkstraße 7",
                            "Keller Bau GmbH · Werkstraße 7 · 71634 Ludwigsburg · Deutschland",
                            "Rechnungsnummer 2026-0001",
                            "Rechnungsdatum 6.12.2026",
                            "Frau",
                            "Fällig am 20.12.2026",
                            "Hausverwaltung Berger GmbH",
                            "Kundennummer K-1001",
                            "Mariahilfer Straße 12",
                            "1060 Wien",
                            "UID: ATU12345678",
                            "Rechnung 2026-0001",
                            "Malerarbeiten im Stiegenhaus, Mariahilfer Straße 12",
                            "POS. BESCHREIBUNG MENGE EINZELPREIS MWST. BETRAG",
                            "1 Wände und Decken streichen, zweifach 240 m² 18,50 € 20 % 4.440,00 €",
                            "2 Abdeck- und Schutzarbeiten 1 pauschal 850,00 € 20 % 850,00 €",
                            "Netto 5.290,00 €",
                            "MwSt. 20 % 1.058,00 €",
                            "Gesamt 6.348,00 €",
                            "Zahlbar innerhalb von 14 Tagen ohne Abzug bis 20.12.2026.",
                            "Zahlbar innerhalb von 14 Tagen ohne Abzug."} +
                footer);
        // Dates turn to month first and the euro sign goes in front, while the line titles and
        // units stay as they were entered.
        QTest::newRow("en")
            << "en"
            << (QStringList{"Invoice number 2026-0001", "Invoice date 12/6/2026", "Due 12/20/2026",
                            "Customer number K-1001", "Invoice 2026-0001",
                            "NO. DESCRIPTION QUANTITY UNIT PRICE VAT AMOUNT",
                            "1 Wände und Decken streichen, zweifach 240 m² €18.50 20 % €4,440.00",
                            "2 Abdeck- und Schutzarbeiten 1 pauschal €850.00 20 % €850.00",
                            "Net €5,290.00", "VAT 20 % €1,058.00", "Total €6,348.00",
                            "Payable within 14 days without deduction by 12/20/2026."} +
                footer);
        // Thousands are grouped with a space here, 4 440,00 where German has 4.440,00.
        QTest::newRow("sq")
            << "sq"
            << (QStringList{"Numri i faturës 2026-0001", "Data e faturës 6.12.2026",
                            "Afati 20.12.2026", "Numri i klientit K-1001", "Faturë 2026-0001",
                            // the unit price's heading wraps in its column
                            "NR. PËRSHKRIMI SASIA ÇMIMI PËR TVSH SHUMA", "NJËSI",
                            "1 Wände und Decken streichen, zweifach 240 m² 18,50 € 20 % 4 440,00 €",
                            "2 Abdeck- und Schutzarbeiten 1 pauschal 850,00 € 20 % 850,00 €",
                            "Neto 5 290,00 €", "TVSH 20 % 1 058,00 €", "Gjithsej 6 348,00 €",
                            "E pagueshme brenda 14 ditësh pa zbritje deri më 20.12.2026."} +
                footer);
    }

    // Every fact, line, total and note of the worked example, in reading order, searchable
    // in the PDF's text; one page titled with the document's title.
    void workedExample() {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        const QByteArray pdf =
            buildFor(fixtures::workedExampleInvoice(), fixtures::printCompany(), language);
        // Checked before the tools run, so that a build without a PDF header fails here and not as
        // a missing text.
        QVERIFY(pdf.startsWith("%PDF-"));
        const QString text = pdftools::pageText(pdf);
        const QString missing = firstMissingInOrder(text, expected);
        QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n--- in ---\n" + text));
        QCOMPARE(pdftools::pageCount(pdf), 1);
        const QString info = pdftools::info(pdf);
        // `\S+` stands for the document's word in the row's language, such as Rechnung or Invoice,
        // so one pattern serves all rows.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+\\S+ 2026-0001")), qPrintable(info));
        // A4 is 595.28 × 841.89 points; the pattern accepts that as well as the rounded 595 × 842.
        QVERIFY2(
            info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts")),
            qPrintable(info));
    }

    // The text is in embedded Inter subsets with a text mapping (selectable, searchable).
    void fontsAreEmbeddedWithTextMapping() {
        const QByteArray pdf = buildFor(fixtures::workedExampleInvoice(), fixtures::printCompany());
        // The first two rows are the table's heading and its rule; the fonts start after them.
        const QStringList rows = pdftools::fonts(pdf).split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(rows.size(), 2); // regular and bold
        for (const QString& row : rows) {
            QVERIFY2(row.startsWith("Inter"), qPrintable(row));
            // Looks for the neighbouring columns for embedded, subset and Unicode map: the outer
            // two have to be "yes", the middle one may hold either value.
            QVERIFY2(row.contains(QRegularExpression("\\byes\\s+\\S+\\s+yes\\b")), qPrintable(row));
        }
    }

    // The page size comes from the format; the margins are always the document's.
    void pageFormat() {
        const DocumentPdf pdf =
            fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany());
        // The 72 point margins differ from the document's own on all four sides, so the comparison
        // below fails if the layout's margins are taken over.
        const QPageLayout letter(QPageSize(QSizeF(612, 792), QPageSize::Point),
                                 QPageLayout::Portrait, QMarginsF(72, 72, 72, 72));
        // pages() gives the laid out pages without writing a PDF; the last check of this test
        // confirms the size in the built file too.
        const PageDocument pages = pdf.pages(letter);
        QCOMPARE(pages.pageSize, QSizeF(612, 792));
        QCOMPARE(pages.margins, QMarginsF(52, 46, 52, 44));
        QVERIFY(pdftools::info(pdf.build(letter)).contains("612 x 792 pts"));
    }

    // A long invoice continues on further pages: each starts its part of the table with the
    // header row, carries the footer band, and every line is printed exactly once, in order;
    // the totals follow the last line on its page.
    void longInvoiceBreaksAcrossPages() {
        const QByteArray pdf = buildFor(fixtures::longInvoice(120), fixtures::printCompany());
        const int pages = pdftools::pageCount(pdf);
        // With four pages or more there are pages in the middle, which have neither the start of
        // the invoice nor its totals.
        QVERIFY2(pages >= 4, qPrintable(QString::number(pages)));
        // Captures the printed line number and the number inside the title, for instance "7" and
        // "007" in "7 Position 007 Spachteln".
        static const QRegularExpression line("^(\\d+) Position (\\d{3}) Spachteln");
        QList<int> numbers;
        for (int page = 1; page <= pages; ++page) {
            const QStringList lines = pdftools::pageLines(pdf, page);
            // count() compares whole lines, so the header has to be extracted as exactly this one
            // line, once per page.
            QCOMPARE(lines.count("POS. BESCHREIBUNG MENGE EINZELPREIS MWST. BETRAG"), 1);
            const qsizetype header =
                lines.indexOf("POS. BESCHREIBUNG MENGE EINZELPREIS MWST. BETRAG");
            bool first = true;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const auto match = line.match(lines[i]);
                if (!match.hasMatch())
                    continue;
                QVERIFY2(i > header, "a line above the header row");
                // toInt() drops the leading zeros, so "007" becomes "7" and has to equal the
                // printed number. This ties the numbering to the position itself and shows that it
                // does not restart on a new page.
                QCOMPARE(match.captured(1), QString::number(match.captured(2).toInt()));
                numbers << match.captured(2).toInt();
                first = false;
            }
            QVERIFY2(!first, qPrintable(QStringLiteral("page %1 has no lines").arg(page)));
            const QString text = lines.join('\n');
            QVERIFY2(text.contains("IBAN: DE12 6045") && text.contains("StNr.: 71/123/45678"),
                     qPrintable(QStringLiteral("page %1 lacks the footer band").arg(page)));
            // The totals belong to the last page alone; on an earlier page the word would mean
            // that they were printed before the table had ended.
            if (page == pages) {
                QVERIFY(text.indexOf("120 Position 120") < text.indexOf("Gesamt"));
                QVERIFY(text.contains("Gesamt"));
            } else {
                QVERIFY(!text.contains("Gesamt"));
            }
        }
        QList<int> expected;
        for (int i = 1; i <= 120; ++i)
            expected << i;
        // The list was collected over all pages, so one comparison finds a line that was lost,
        // doubled or swapped at a page break.
        QCOMPARE(numbers, expected);
    }

    // The logo is expected only when both flags are true. The row without a logo keeps the switch
    // on, so there the missing logo alone is the reason.
    void letterhead_data() {
        QTest::addColumn<bool>("hasLogo");
        QTest::addColumn<bool>("showLogo");
        QTest::addColumn<bool>("logoPrinted");
        QTest::newRow("no logo") << false << true << false;
        QTest::newRow("logo shown") << true << true << true;
        QTest::newRow("logo switched off") << true << false << false;
    }

    // The letterhead shows the logo only when there is one and it is switched on; the
    // company's name is printed either way.
    void letterhead() {
        QFETCH(bool, hasLogo);
        QFETCH(bool, showLogo);
        QFETCH(bool, logoPrinted);
        Company company = fixtures::printCompany();
        if (hasLogo)
            company = company.withLogo(fixtures::logoPng());
        Invoice invoice = fixtures::workedExampleInvoice();
        // The switch belongs to the invoice's design, the picture to the company; withShowLogo()
        // returns the changed design, which has to be assigned back.
        invoice.design = invoice.design.withShowLogo(showLogo);
        const QByteArray pdf = buildFor(invoice, company);
        // Searches the raw bytes, as an image's dictionary stands uncompressed in the file. Any
        // other image in the document would break the two rows that expect none.
        QCOMPARE(pdf.contains("/Subtype /Image"), logoPrinted);
        const QStringList lines = pdftools::pageLines(pdf, 1);
        // value(0) yields an empty string for a page without lines, so the check fails with its
        // message instead of reading past the list.
        QVERIFY2(lines.value(0).startsWith("Keller Bau GmbH"), qPrintable(lines.join('\n')));
    }

    // A quote's table has no VAT column.
    void offerHasNoVatColumn() {
        // 180 × 21 = 3,780.00 net, 20 % of it is 756.00, total 4,536.00. The expected validity, 3
        // January 2027, lies 30 days after the offer's date.
        Offer offer;
        offer.id = "offer-1";
        offer.number = "AN-2026-003";
        offer.date = QDate(2026, 12, 4);
        offer.title = "Einfamilienhaus Gartengasse 5";
        OfferPosition facade;
        facade.title = "Fassade streichen";
        facade.description = "Silikatfarbe, zweifach";
        facade.quantity = 180;
        facade.unit = "m²";
        facade.unitPrice = 21;
        offer.positions = {facade};
        const Customer customer = demoCustomers().at(1);
        const QByteArray pdf =
            documentPdf(offerDocument("de", offer, customer, "Wir danken für Ihre Anfrage."),
                        fixtures::printCompany(), customer, "de", "angebot-AN-2026-003.pdf")
                .build(a4Format());
        const QString text = pdftools::pageText(pdf);
        // In the header the unit price is followed directly by the amount. The totals still
        // contain "MwSt."; the check for "MWST" further down is case-sensitive and so meets only
        // the column heading.
        const QString missing = firstMissingInOrder(
            text, {"Angebot AN-2026-003", "POS. BESCHREIBUNG MENGE EINZELPREIS BETRAG",
                   "1 Fassade streichen 180 m² 21,00 € 3.780,00 €", "Silikatfarbe, zweifach",
                   "Netto 3.780,00 €", "MwSt. 20 % 756,00 €", "Gesamt 4.536,00 €",
                   "Dieses Angebot ist gültig bis 3.1.2027.", "Wir danken für Ihre Anfrage."});
        QVERIFY2(missing.isEmpty(), qPrintable(missing + "\n--- in ---\n" + text));
        // The VAT is the quote's, on its net; its lines have no VAT column.
        QVERIFY(!text.contains("MWST"));
    }

    // The fonts are registered once per process: a second document reuses them.
    void printingTwiceReusesTheFonts() {
        const PrintFonts* before = &printFonts();
        // Copied into plain values, because `before` points to the shared object: reading the ids
        // through it later would compare them with themselves.
        const int regular = before->regularId, bold = before->boldId;
        QVERIFY(regular >= 0 && bold >= 0);
        const DocumentPdf pdf =
            fixtures::invoicePdfFor(fixtures::workedExampleInvoice(), fixtures::printCompany());
        const QByteArray first = pdf.build(a4Format());
        const QByteArray second = pdf.build(a4Format());
        QCOMPARE(&printFonts(), before);
        QCOMPARE(printFonts().regularId, regular);
        QCOMPARE(printFonts().boldId, bold);
        // Compares the extracted text, so bytes that may differ between two builds, such as
        // metadata, play no part.
        QCOMPARE(pdftools::pageText(second), pdftools::pageText(first));
    }
};

QTEST_MAIN(TestDocumentPdf)
#include "tst_document_pdf.moc"
