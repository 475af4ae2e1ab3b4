// The offer and invoice sources over the local backend's demonstration data, the controllers
// as the registry makes them, and the numbers offered in place of a taken one.
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/invoices/data/invoices_sources.h"
#include "features/invoices/domain/invoice_numbering.h"
#include "features/offers/data/offers_sources.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using test::await;
using test::drainEvents;

// Each test that needs data makes a registry of its own, so saving or removing a document in one
// does not change what another finds. The number and file name tests call plain functions and need
// no registry.
class TestDocumentSources : public QObject {
    Q_OBJECT

private slots:
    void theDemoDataHoldsAnInvoiceMaterialsAndAnOffer() {
        test::TestRegistry registry;
        // The demo documents are dated relative to the registry's clock, so the expectations take
        // year and month from it too and hold in any month.
        const QDate today = registry.clock->today();
        auto invoices = registry->watch(allInvoices);
        auto materialList = registry->watch(materials);
        auto offers = registry->watch(allOffers);
        auto month = registry->watch(offersForMonth(OfferMonth{today.year(), today.month()}));
        // January of the following year stands for a month without offers. Counting the current
        // month up by one would give 13 in December.
        auto nextMonth = registry->watch(offersForMonth(OfferMonth{today.year() + 1, 1}));
        // The watched values arrive through the event loop; requireValue below relies on them
        // having been delivered here.
        drainEvents();

        const QList<Invoice> invoiceRows = invoices.value().requireValue();
        QCOMPARE(invoiceRows.size(), 1);
        const Invoice& invoice = invoiceRows.first();
        QCOMPARE(invoice.id, QStringLiteral("invoice-1"));
        QCOMPARE(invoice.number, QStringLiteral("%1-0001").arg(today.year()));
        QCOMPARE(invoice.customerName, QStringLiteral("Hausverwaltung Berger GmbH"));
        QCOMPARE(invoice.status, InvoiceStatus::Sent);
        QCOMPARE(invoice.date, QDate(today.year(), today.month(), 6));
        QCOMPARE(invoice.dueDate, QDate(today.year(), today.month(), 20));
        QCOMPARE(invoice.positions.size(), 2);
        // 240 × 18.50 = 4440, which a double holds exactly.
        QCOMPARE(invoice.positions[0].quantity * invoice.positions[0].unitPrice, 4440.0);

        QStringList names;
        for (const MaterialItem& material : materialList.value().requireValue())
            names << material.name;
        QCOMPARE(names.size(), 3);
        QStringList sorted = names;
        // The copy is sorted without regard to letter case and compared with the list as
        // delivered, so the source itself must provide this order.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
        QCOMPARE(names, sorted);
        QVERIFY(names.contains(invoice.positions[0].description));
        QVERIFY(names.contains(invoice.positions[1].description));

        QCOMPARE(offers.value().requireValue().size(), 1);
        const Offer offer = offers.value().requireValue().first();
        QCOMPARE(offer.id, QStringLiteral("offer-1"));
        QCOMPARE(offer.total(), 4850.0);
        QCOMPARE(month.value().requireValue().size(), 1);
        QVERIFY(nextMonth.value().requireValue().isEmpty());

        // The demo invoice has counter 1, written with four digits; the number offered next counts
        // on to 2 and is written with three. The prefix is left open.
        QVERIFY(registry->read(nextInvoiceNumber(today.year()))
                    .endsWith(QStringLiteral("%1-002").arg(today.year())));
        // The demo offer does not move this counter: the first number offered is still 001.
        QCOMPARE(registry->read(nextOfferNumber(today.year())),
                 QStringLiteral("AN-%1-001").arg(today.year()));
    }

    void theLocalControllerSavesButSendsNoMail() {
        test::TestRegistry registry;
        auto customerList = registry->watch(customers); // the address comes from the customers
        auto company = registry->watch(companyStream);  // sending waits for the company
        auto list = registry->watch(allInvoices);
        ControllerHandle<InvoicesController> controller(*registry, invoicesController);
        drainEvents();
        const Invoice demo = list.value().requireValue().first();
        // The demo invoice is stored as sent. It is put back to draft first, so that the check at
        // the end can tell whether the failed mail changed its status.
        const auto saved = await(controller->save(demo.withStatus(InvoiceStatus::Draft)));
        QVERIFY(saved);
        const bool sent = await(controller->sendByEmail(
            *saved, QStringLiteral("Hallo"), [](const QPageLayout&) { return QByteArray("%PDF"); },
            QStringLiteral("Rechnung")));
        QVERIFY(!sent);
        QVERIFY(controller->hasFailed());
        QVERIFY(controller->errorText().contains(QStringLiteral("hosted service")));
        drainEvents();
        // A mail that did not go out must leave the stored invoice a draft; the events are drained
        // before this so that a late change would show.
        QCOMPARE(list.value().requireValue().first().status, InvoiceStatus::Draft);

        ControllerHandle<OffersController> offers(*registry, offersController);
        QVERIFY(await(offers->remove(QStringLiteral("offer-1"))));
    }

    void aTakenNumberGetsTheNextFreeOne_data() {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<QString>("free");
        // Counting up from the taken number would give 002, which exists as well, so the count
        // goes on from the highest: 003.
        QTest::newRow("next of the series")
            << QStringList{"RE-2027-001", "RE-2027-002"} << "RE-2027-001"
            << "RE-2027-003";
        // Counter 14 belongs to another prefix but the same year, so it counts and gives 015.
        // Counter 90 belongs to 2026 and is ignored. The prefix is that of the taken number.
        QTest::newRow("the highest counter of the year, any prefix")
            << QStringList{"RE-2027-001", "X-2027-014", "RE-2026-090"} << "RE-2027-001"
            << "RE-2027-015";
        // The blanks around the number are dropped, and counter 0009 becomes 010: the new counter
        // is padded to three digits, whatever the old width.
        QTest::newRow("a number without prefix") << QStringList{"2027-0009"} << " 2027-0009 "
                                                 << "2027-010";
        // Without a year and counter to read, a suffix is counted up instead; "A7-2" exists, so
        // "A7-3" is the next one.
        QTest::newRow("free text") << QStringList{"A7", "A7-2"} << "A7"
                                   << "A7-3";
    }
    void aTakenNumberGetsTheNextFreeOne() {
        QFETCH(QStringList, numbers);
        QFETCH(QString, taken);
        QFETCH(QString, free);
        QCOMPARE(nextFreeInvoiceNumber(numbers, taken), free);
    }

    // One number, however it is typed: letter case, blanks of any kind and invisible format
    // characters make no other number; other characters do.
    void sameInvoiceNumbers_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("surrounding blanks") << " A1"
                                            << "A1 " << true;
        QTest::newRow("letter case") << "re-2027-001"
                                     << "RE-2027-001" << true;
        QTest::newRow("a no-break space after it") << QStringLiteral("I-1\u00A0") << "I-1" << true;
        QTest::newRow("a zero-width space inside") << QStringLiteral("I-\u200B1") << "I-1" << true;
        QTest::newRow("a byte order mark before it")
            << QStringLiteral("\uFEFFI-1") << "I-1" << true;
        QTest::newRow("another digit") << "I-1"
                                       << "I-11" << false;
        // Two blank numbers are not the same number, so invoices still without one do not count as
        // duplicates of each other.
        QTest::newRow("blank is nobody's number") << " "
                                                  << "" << false;
        QTest::newRow("only invisible characters") << QStringLiteral("\u200B") << "" << false;
    }
    void sameInvoiceNumbers() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(sameInvoiceNumber(a, b), same);
        // The order of the two numbers must not matter, so both are tried.
        QCOMPARE(sameInvoiceNumber(b, a), same);
    }

    void documentFileNamesHoldNoPathCharacters() {
        // The outer blanks go first, then slash, backslash and colon each become a hyphen:
        // "RE/2027\1:" turns into "RE-2027-1-". The colon at the end leaves its hyphen behind.
        QCOMPARE(documentFileName(QStringLiteral("rechnung"), QStringLiteral(" RE/2027\\1: ")),
                 QStringLiteral("rechnung-RE-2027-1-.pdf"));
        QCOMPARE(documentFileName(QStringLiteral("angebot"), QStringLiteral("AN-2027-004")),
                 QStringLiteral("angebot-AN-2027-004.pdf"));
    }
};

// These tests open no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestDocumentSources)
#include "tst_document_sources.moc"
