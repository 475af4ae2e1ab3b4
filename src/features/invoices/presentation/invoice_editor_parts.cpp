/*
 * Turns the lines of an invoice into position cards and its sums into formatted texts, and takes
 * typed edits back. An edit runs through change(), add() or remove(), which alter a copy of
 * m_positions and hand it to commit(); that updates the cards through setPositions() and then
 * calls the m_edited callback with the new list. The receiver may pass the same list back into
 * setPositions(), where the equality check ends the round trip. The totals model goes one way,
 * from an invoice to its texts.
 */
#include "features/invoices/presentation/invoice_editor_parts.h"

#include "core/data/ids.h"
#include "core/l10n/language.h"
#include "core/utils/formatting.h"
#include "core/widgets/assign_notify.h"
#include "features/invoices/domain/invoice_totals.h"

#include <QVariantMap>
#include <cmath>

namespace ostrelo {

// Commas become points before parsing in the C locale, so the system's language plays no part: "
// 12,5 " gives 12.5. Text with both marks, such as "1.234,5", turns into "1.234.5" and gives
// nullopt.
std::optional<double> parseTypedNumber(const QString& text) {
    QString typed = text.trimmed();
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(typed, &ok);
    // The parser accepts words such as "inf" and "nan", hence the extra finite check.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString plainNumber(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Whole values go through qint64 because the 'g' format may pick an exponent for large ones;
    // the bound of 1e15 keeps the cast well inside the range of qint64.
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

PositionListModel::PositionListModel(QObject* parent)
    : QObject(parent) {
    m_cards.setParent(this);
    m_cards.setEquality(std::equal_to<>());
}

// The old count and canRemove are read before the list is replaced, and the signals follow once
// the cards are rebuilt, so a listener sees both in step. Going from one line to two sends both
// signals, from two to three just countChanged.
void PositionListModel::setPositions(const QList<InvoicePosition>& positions) {
    if (positions == m_positions && m_cards.rowCount() == positions.size())
        return;
    const bool couldRemove = canRemove();
    const int before = count();
    m_positions = positions;
    show();
    if (before != count())
        emit countChanged();
    if (couldRemove != canRemove())
        emit canRemoveChanged();
}

void PositionListModel::setSmallBusiness(bool value) {
    if (value == m_smallBusiness)
        return;
    m_smallBusiness = value;
    emit smallBusinessChanged();
}

void PositionListModel::setMaterials(const QList<MaterialItem>& materials) {
    m_materials = materials;
}

void PositionListModel::show() {
    QList<PositionCard> cards;
    cards.reserve(m_positions.size());
    for (int i = 0; i < m_positions.size(); ++i) {
        const InvoicePosition& line = m_positions.at(i);
        const PositionAmounts amounts = positionAmounts(line);
        PositionCard card;
        card.id = line.id;
        card.number = i + 1;
        card.description = line.description;
        card.quantityText = plainNumber(line.quantity);
        card.unit = line.unit;
        card.unitPriceText = plainNumber(line.unitPrice);
        card.discountText = plainNumber(line.discountPercent);
        card.vatRate = line.vatRate;
        card.discounted = line.discountPercent > 0;
        card.amountText = formatPrice(amounts.amount);
        card.netText = formatPrice(amounts.net);
        card.filled = m_filled.value(line.id);
        cards.append(card);
    }
    m_cards.setItems(cards);
}

void PositionListModel::commit(QList<InvoicePosition> positions) {
    setPositions(positions);
    if (m_edited)
        m_edited(m_positions);
}

void PositionListModel::change(const QString& lineId,
                               const std::function<void(InvoicePosition&)>& edit, bool refill) {
    // The edit works on a copy, since setPositions() compares the new list with the old one and
    // would see no change had m_positions been altered in place. An unknown id changes and reports
    // nothing.
    QList<InvoicePosition> positions = m_positions;
    for (InvoicePosition& line : positions)
        if (line.id == lineId) {
            edit(line);
            // Counted before commit(), because show() copies the count into the card.
            if (refill)
                m_filled[lineId] += 1;
            commit(std::move(positions));
            return;
        }
}

QString PositionListModel::add() {
    InvoicePosition line = InvoicePosition::empty();
    line.id = newId();
    line.description.clear();
    line.quantity = 1;
    line.unitPrice = 0;
    line.discountPercent = 0;
    if (!m_positions.isEmpty()) {
        line.unit = m_positions.last().unit;
        line.vatRate = m_positions.last().vatRate;
    } else {
        line.unit = QStringLiteral("Stk");
        line.vatRate = 20;
    }
    QList<InvoicePosition> positions = m_positions;
    positions.append(line);
    commit(std::move(positions));
    return line.id;
}

void PositionListModel::remove(const QString& lineId) {
    // Keeps the last line in place even if a caller ignores canRemove.
    if (!canRemove())
        return;
    QList<InvoicePosition> positions = m_positions;
    positions.removeIf([&](const InvoicePosition& line) { return line.id == lineId; });
    // An unknown id leaves the size equal, and then no edit is reported.
    if (positions.size() != m_positions.size())
        commit(std::move(positions));
}

void PositionListModel::setDescription(const QString& lineId, const QString& text) {
    change(lineId, [&](InvoicePosition& line) { line.description = text; });
}

void PositionListModel::setUnit(const QString& lineId, const QString& text) {
    change(lineId, [&](InvoicePosition& line) { line.unit = text; });
}

void PositionListModel::setQuantityText(const QString& lineId, const QString& text) {
    change(lineId,
           [&](InvoicePosition& line) { line.quantity = parseTypedNumber(text).value_or(1); });
}

void PositionListModel::setUnitPriceText(const QString& lineId, const QString& text) {
    change(lineId,
           [&](InvoicePosition& line) { line.unitPrice = parseTypedNumber(text).value_or(0); });
}

void PositionListModel::setDiscountText(const QString& lineId, const QString& text) {
    change(lineId, [&](InvoicePosition& line) {
        line.discountPercent = parseTypedNumber(text).value_or(0);
    });
}

void PositionListModel::setVatRate(const QString& lineId, double rate) {
    change(lineId, [&](InvoicePosition& line) { line.vatRate = rate; });
}

QVariantList PositionListModel::suggestionsFor(const QString& text) const {
    QVariantList rows;
    const QString typed = text.trimmed().toLower();
    if (typed.isEmpty())
        return rows;
    for (const MaterialItem& material : m_materials) {
        const QString name = material.name.toLower();
        // Typing "kab" offers "Kabel", but once the full name stands there the entry drops out, as
        // nothing is left to complete.
        if (!name.contains(typed) || name == typed)
            continue;
        rows.append(
            QVariantMap{{QStringLiteral("name"), material.name},
                        {QStringLiteral("unit"), material.unit},
                        {QStringLiteral("unitPrice"), material.unitPrice},
                        {QStringLiteral("priceText"),
                         material.unitPrice > 0 ? formatPrice(material.unitPrice) : QString()}});
    }
    return rows;
}

void PositionListModel::chooseMaterial(const QString& lineId, const QString& name) {
    for (const MaterialItem& material : m_materials) {
        // The name must match exactly, case included, unlike in suggestionsFor(), which hands out
        // the names in their stored form; with duplicates the first one wins.
        if (material.name != name)
            continue;
        change(
            lineId,
            [&](InvoicePosition& line) {
                line.description = material.name;
                line.unit = material.unit;
                if (material.unitPrice > 0)
                    line.unitPrice = material.unitPrice;
            },
            true);
        return;
    }
}

void InvoiceTotalsModel::show(const Invoice& invoice) {
    const InvoiceTotals totals = invoiceTotals(invoice);
    // The discount text below is filled even at 0 percent, so a view has to go by hasDiscount to
    // tell whether there is a discount.
    assignNotify(this, m_hasDiscount, invoice.discountPercent > 0,
                 &InvoiceTotalsModel::hasDiscountChanged);
    assignNotify(this, m_subtotalText, formatPrice(totals.subtotal),
                 &InvoiceTotalsModel::subtotalTextChanged);
    const double percent = std::isfinite(invoice.discountPercent) ? invoice.discountPercent : 0;
    // The percentages as they are reckoned with ("12,5", not a rounded "13").
    assignNotify(this, m_discountLabelPercent, formatDecimalFor(currentLanguage(), percent),
                 &InvoiceTotalsModel::discountLabelPercentChanged);
    assignNotify(this, m_discountText, QStringLiteral("−") + formatPrice(totals.discount),
                 &InvoiceTotalsModel::discountTextChanged);
    assignNotify(this, m_netText, formatPrice(totals.net), &InvoiceTotalsModel::netTextChanged);
    QVariantList vat;
    for (const auto& [rate, amount] : totals.vatByRate)
        vat.append(QVariantMap{{QStringLiteral("rate"), formatDecimalFor(currentLanguage(), rate)},
                               {QStringLiteral("amountText"), formatPrice(amount)}});
    assignNotify(this, m_vatRows, vat, &InvoiceTotalsModel::vatRowsChanged);
    assignNotify(this, m_smallBusiness, invoice.isSmallBusiness,
                 &InvoiceTotalsModel::smallBusinessChanged);
    assignNotify(this, m_grossText, formatPrice(totals.gross),
                 &InvoiceTotalsModel::grossTextChanged);
}

} // namespace ostrelo
