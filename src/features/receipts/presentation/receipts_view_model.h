#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/controller.h"
#include "core/utils/clock.h"
#include "core/utils/period.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/receipts/data/receipts_controller.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// One receipt of the list: the kind's badge, the title over date and supplier, the photo
// count and the signed amount.
struct ReceiptRow {
    Q_GADGET
    Q_PROPERTY(QString receiptId MEMBER id CONSTANT)
    Q_PROPERTY(bool income MEMBER income CONSTANT)
    Q_PROPERTY(QString heading MEMBER heading CONSTANT)
    Q_PROPERTY(QString details MEMBER details CONSTANT)
    Q_PROPERTY(int photoCount MEMBER photoCount CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
public:
    QString id;
    bool income = false;
    QString heading; // the title, or "Receipts" without one
    QString details; // short date, and " · supplier" when there is one
    int photoCount = 0;
    QString amountText; // +gross for income, −gross for an expense
    friend bool operator==(const ReceiptRow&, const ReceiptRow&) = default;
};

ReceiptRow receiptRow(const Receipt& receipt);

// The receipts of a period: the rows that pass the period and the search, their count, the
// sums of expenses, income and the balance with the VAT they contain, the list's status
// (with "Retry"), deleting one and the export of the period's receipts as CSV.
class ReceiptsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // Index into the period picker's order (this month first).
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    // "No receipt", "1 receipt", "{n} receipts".
    Q_PROPERTY(QString countText READ countText NOTIFY shownChanged)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY shownChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY shownChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY shownChanged)
    Q_PROPERTY(bool expensesNegative READ expensesNegative NOTIFY shownChanged)
    Q_PROPERTY(bool balanceNegative READ balanceNegative NOTIFY shownChanged)
    // "incl. VAT 30,82 € · 0,00 €": the VAT in the expenses and in the income.
    Q_PROPERTY(QString vatText READ vatText NOTIFY shownChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY shownChanged)
    // "No receipt this month yet." without any receipt, else "Nothing found. …".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY shownChanged)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    explicit ReceiptsViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }
    int period() const { return int(m_period); }
    void setPeriod(int period);
    QString search() const { return m_search; }
    void setSearch(const QString& search);
    QString countText() const;
    QString expensesText() const;
    QString incomeText() const;
    QString balanceText() const;
    bool expensesNegative() const { return m_sums.expenses > 0; }
    bool balanceNegative() const { return m_sums.balance() < 0; }
    QString vatText() const;
    bool isEmpty() const { return m_count == 0; }
    QString emptyText() const;
    bool exporting() const { return m_exporting; }

    // Deletes the receipt at once (its photos and their files with it); a failure is not
    // reported.
    Q_INVOKABLE void remove(const QString& receiptId);
    // Saves the receipts of the period (whatever the search) as CSV in the interface's
    // language where the user chooses; `exportFinished` tells the outcome (nothing when
    // the user cancelled).
    Q_INVOKABLE void exportCsv();
    // The same as a spreadsheet (.xlsx) with typed cells.
    Q_INVOKABLE void exportXlsx();

signals:
    void periodChanged();
    void searchChanged();
    void shownChanged();
    void exportingChanged();
    void exportFinished(bool ok, const QString& message);

private:
    void exportAs(bool spreadsheet);
    void refresh();
    QCoro::Task<void> runExport(QString name, QByteArray bytes);

    Registry* m_registry = nullptr;
    SourceHandle<AsyncValue<QList<Receipt>>> m_receipts;
    ControllerHandle<ReceiptsController> m_controller;
    std::shared_ptr<const Clock> m_clock;
    ValueList<ReceiptRow> m_rows;
    AsyncStatus m_status;
    Period m_period = Period::ThisMonth;
    QString m_search;
    int m_count = 0;
    ReceiptSums m_sums;
    bool m_hasReceipts = false;
    bool m_exporting = false;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::ReceiptRow)
