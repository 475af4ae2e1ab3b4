/*
 * Turns the stored receipts into what the receipts screen shows and exports. attach() must run
 * first: it fetches the clock and watches the receipt list, and until then refresh(), remove() and
 * the exports do nothing. Every change of the list, the period or the search ends in refresh(),
 * which filters the receipts, builds the rows and sums and then signals once. Exports filter the
 * list again and pass the bytes to a coroutine that saves them and reports the outcome by signal.
 */
#include "features/receipts/presentation/receipts_view_model.h"

#include "core/data/file_saver.h"
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"
#include "core/utils/formatting.h"
#include "core/utils/xlsx.h"
#include "core/widgets/assign_notify.h"
#include "features/receipts/data/receipts_sources.h"
#include "features/receipts/domain/receipts_csv.h"

#include <QPointer>
#include <algorithm>

namespace ostrelo {

namespace {

QString text(const char* source) {
    return Texts::current().text(source);
}

} // namespace

ReceiptRow receiptRow(const Receipt& receipt) {
    ReceiptRow row;
    row.id = receipt.id;
    row.income = receipt.kind == ReceiptKind::Income;
    // A title of blanks counts as missing, but a real title is shown untrimmed.
    row.heading = receipt.title.trimmed().isEmpty() ? text(QT_TRANSLATE_NOOP("Texts", "Receipts"))
                                                    : receipt.title;
    row.details = formatShortDate(receipt.date);
    if (!receipt.supplier.trimmed().isEmpty())
        row.details += QStringLiteral(" · ") + receipt.supplier.trimmed();
    row.photoCount = int(receipt.photos.size());
    // The price format writes the minus of an expense itself.
    row.amountText =
        (row.income ? QStringLiteral("+") : QString()) + formatPrice(receipt.signedGross());
    return row;
}

ReceiptsViewModel::ReceiptsViewModel(QObject* parent)
    : ViewModel(parent) {
    // The defaulted == compares every field, so two rows are equal just when nothing in them
    // differs.
    m_rows.setEquality(std::equal_to<>());
}

void ReceiptsViewModel::attach(Registry& registry) {
    m_registry = &registry;
    m_clock = registry.read(appClock);
    m_controller = ControllerHandle<ReceiptsController>(registry, receiptsController);
    // The lambda holds the registry, not this view model, so the registry must outlive m_status.
    m_status.setRetry([registry = &registry] { registry->invalidate(allReceipts); });
    m_receipts = registry.watch(allReceipts);
    m_receipts.onChange([this] { refresh(); });
    // Fills the rows from the list's present state without waiting for a first change, and picks
    // up a period or search set before attach().
    refresh();
}

void ReceiptsViewModel::setPeriod(int period) {
    // An index out of range is clamped, so -1 selects the first period and a too large one
    // Period::All. This relies on All being the last value.
    const Period wanted = Period(qBound(0, period, int(Period::All)));
    if (wanted == m_period)
        return;
    m_period = wanted;
    emit periodChanged();
    refresh();
}

void ReceiptsViewModel::setSearch(const QString& search) {
    if (assignNotify(this, m_search, search, &ReceiptsViewModel::searchChanged))
        refresh();
}

QString ReceiptsViewModel::countText() const {
    if (m_count == 0)
        return text(QT_TRANSLATE_NOOP("Texts", "No receipt"));
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n receipts"), m_count);
}

// The expense sum is kept positive and gets its minus here for display.
QString ReceiptsViewModel::expensesText() const {
    // No expenses are 0.00, never "-0.00".
    return formatPrice(m_sums.expenses > 0 ? -m_sums.expenses : 0.0);
}

QString ReceiptsViewModel::incomeText() const {
    return formatPrice(m_sums.income);
}

QString ReceiptsViewModel::balanceText() const {
    return formatPrice(m_sums.balance());
}

QString ReceiptsViewModel::vatText() const {
    return text(QT_TRANSLATE_NOOP("Texts", "VAT in expenses %1 · in income %2"))
        .arg(formatPrice(m_sums.expenseVat), formatPrice(m_sums.incomeVat));
}

QString ReceiptsViewModel::emptyText() const {
    return m_hasReceipts ? text(QT_TRANSLATE_NOOP("Texts", "Nothing found. Adjust the filters."))
                         : text(QT_TRANSLATE_NOOP("Texts", "No receipt this month yet."));
}

// Leaves m_rows alone: the rows are replaced in refresh() when the watched list changes.
void ReceiptsViewModel::remove(const QString& receiptId) {
    if (m_controller && !receiptId.isEmpty())
        m_controller->remove(receiptId);
}

void ReceiptsViewModel::refresh() {
    if (!m_receipts.isValid() || !m_clock)
        return;
    const auto value = asyncValueOf(m_receipts);
    m_status.show(value);
    // While there is no value, as during a first load, the list counts as empty and m_status tells
    // the state.
    const QList<Receipt> all = value.valueOrNone().value_or(QList<Receipt>{});
    const QList<Receipt> shown = shownReceipts(all, m_period, m_search, m_clock->today());
    QList<ReceiptRow> rows;
    rows.reserve(shown.size());
    for (const Receipt& receipt : shown)
        rows.append(receiptRow(receipt));
    m_rows.setItems(rows);
    m_count = int(shown.size());
    m_sums = receiptSums(shown);
    // Taken from the unfiltered list, so emptyText() can tell "nothing stored" from "filtered
    // away".
    m_hasReceipts = !all.isEmpty();
    // Comes last, because the count, sum and empty-text properties are read again on this signal.
    emit shownChanged();
}

void ReceiptsViewModel::exportCsv() {
    exportAs(false);
}

void ReceiptsViewModel::exportXlsx() {
    exportAs(true);
}

void ReceiptsViewModel::exportAs(bool spreadsheet) {
    if (!m_registry || !m_clock || m_exporting)
        return;
    const QDate today = m_clock->today();
    const QList<Receipt> all = asyncValueOf(m_receipts).valueOrNone().value_or(QList<Receipt>{});
    QList<Receipt> inPeriod = shownReceipts(all, m_period, QString(), today);
    std::reverse(inPeriod.begin(), inPeriod.end()); // oldest first, as a book is kept
    QString name;
    // A period within one calendar month is named by year and month. A longer one carries both
    // bounds, as in receipts-2024-01-01_2024-03-31.csv.
    const auto [first, last] = periodBounds(m_period, today);
    if (first.isValid() && first.month() == last.month() && first.year() == last.year())
        name = receiptsCsvFileName(first.year(), first.month());
    else if (first.isValid())
        name = QStringLiteral("receipts-%1_%2.csv")
                   .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
    else
        name = QStringLiteral("receipts.csv");
    if (!spreadsheet) {
        runExport(name, receiptsCsv(inPeriod, currentLanguage()));
        return;
    }
    // The workbook is built before runExport() starts, so a failure here is reported while
    // m_exporting is still false.
    try {
        runExport(xlsxFileName(name), receiptsXlsx(inPeriod, currentLanguage()));
    } catch (...) {
        emit exportFinished(false, ErrorInfo::fromCurrent().text);
    }
}

// Takes name and bytes by value, since the coroutine frame outlives the caller's temporaries.
QCoro::Task<void> ReceiptsViewModel::runExport(QString name, QByteArray bytes) {
    QPointer<ReceiptsViewModel> self(this);
    const std::shared_ptr<FileSaver> saver = m_registry->read(fileSaver);
    m_exporting = true;
    emit exportingChanged();
    std::optional<QString> path;
    QString error;
    try {
        QCoro::Task<std::optional<QString>> saving = saver->save(name, bytes);
        path = co_await std::move(saving);
    } catch (...) {
        error = ErrorInfo::fromCurrent().text;
    }
    // The view model may be destroyed while the save is pending, so no member may be touched
    // before this check.
    if (!self)
        co_return;
    m_exporting = false;
    emit exportingChanged();
    if (!error.isEmpty())
        emit exportFinished(false, error);
    else if (path)
        emit exportFinished(true, text(QT_TRANSLATE_NOOP("Texts", "Saved as %1")).arg(*path));
}

} // namespace ostrelo
