// The totals of invoices as the lists and the editor's live preview compute them: 1,000
// invoices of 1 to 40 positions (about 20,000 lines) with mixed VAT rates, line and invoice
// discounts. Beside it, in the same run, the yardstick: a bare loop over a std::vector of the
// same lines as plain doubles, rounding each line amount and the sums with std::round.
#include "features/invoices/domain/invoice_totals.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

using namespace ostrelo;

namespace {

const QList<Invoice>& invoices() {
    static const QList<Invoice> generated = [] {
        QRandomGenerator random(11);
        QList<Invoice> list;
        for (int i = 0; i < 1000; ++i) {
            Invoice invoice;
            invoice.id = QString::number(i);
            invoice.discountPercent = random.bounded(4) == 0 ? 5 : 0;
            const int lines = 1 + random.bounded(40);
            for (int l = 0; l < lines; ++l) {
                InvoicePosition p;
                p.quantity = 1 + random.bounded(500) / 4.0;
                p.unitPrice = random.bounded(200000) / 100.0;
                p.vatRate = random.bounded(3) == 0 ? 10 : 20;
                p.discountPercent = random.bounded(10) == 0 ? 3 : 0;
                invoice.positions.append(p);
            }
            list.append(invoice);
        }
        return list;
    }();
    return generated;
}

struct PlainLine {
    double quantity, unitPrice, vatRate;
};

void invoiceTotalsOfAll(benchmark::State& state) {
    for (auto _ : state) {
        double sum = 0;
        for (const Invoice& invoice : invoices())
            sum += invoiceTotals(invoice).gross;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * invoices().size());
}

void yardstickPlainRounding(benchmark::State& state) {
    std::vector<std::vector<PlainLine>> plain;
    for (const Invoice& invoice : invoices()) {
        std::vector<PlainLine> lines;
        for (const InvoicePosition& p : invoice.positions)
            lines.push_back({p.quantity, p.unitPrice, p.vatRate});
        plain.push_back(std::move(lines));
    }
    for (auto _ : state) {
        double sum = 0;
        for (const auto& lines : plain) {
            double net = 0, vat = 0;
            for (const PlainLine& l : lines) {
                const double amount = std::round(l.quantity * l.unitPrice * 100) / 100;
                net += amount;
                vat += amount * l.vatRate / 100;
            }
            sum += std::round((net + vat) * 100) / 100;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * plain.size());
}

} // namespace

BENCHMARK(invoiceTotalsOfAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(yardstickPlainRounding)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
