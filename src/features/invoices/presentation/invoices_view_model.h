#pragma once

#include "core/reactive/async_value.h"
#include "core/utils/clock.h"
#include "core/widgets/async_status.h"
#include "core/widgets/value_list_model.h"
#include "core/widgets/view_model.h"
#include "features/invoices/presentation/invoice_list_items.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The invoices of a period: the rows that pass the period, status and search, the sums over
// them, and whether the list is loading or failed (`status`, with "Retry").
class InvoicesViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* rows READ rows CONSTANT)
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    // Index into the period picker's order (this month first).
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    // -1 for every status, else draft, sent, paid, cancelled (0…3).
    Q_PROPERTY(int statusFilter READ statusFilter WRITE setStatusFilter NOTIFY statusFilterChanged)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged)
    Q_PROPERTY(QString openText READ openText NOTIFY sumsChanged)
    Q_PROPERTY(QString paidText READ paidText NOTIFY sumsChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY sumsChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)
    // "No invoice this month yet." without any invoice, else "Nothing found. …".
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
public:
    explicit InvoicesViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    ValueListModel* rows() { return &m_rows; }
    AsyncStatus* status() { return &m_status; }
    int period() const { return int(m_filter.period); }
    void setPeriod(int period);
    int statusFilter() const { return m_filter.status ? int(*m_filter.status) : -1; }
    void setStatusFilter(int status);
    QString search() const { return m_filter.search; }
    void setSearch(const QString& search);
    QString openText() const;
    QString paidText() const;
    QString totalText() const;
    bool isEmpty() const { return m_isEmpty; }
    QString emptyText() const;

signals:
    void periodChanged();
    void statusFilterChanged();
    void searchChanged();
    void sumsChanged();
    void isEmptyChanged();
    void emptyTextChanged();

private:
    void refresh();

    SourceHandle<AsyncValue<QList<Invoice>>> m_invoices;
    std::shared_ptr<const Clock> m_clock;
    ValueList<InvoiceRow> m_rows;
    AsyncStatus m_status;
    InvoiceFilter m_filter;
    InvoiceSums m_sums;
    bool m_isEmpty = true;
    bool m_hasInvoices = false;
};

} // namespace ostrelo
