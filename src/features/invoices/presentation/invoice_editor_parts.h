#pragma once

#include "core/widgets/value_list_model.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/domain/material_item.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace ostrelo {

// A number as typed in an editor field: trimmed, "," read as the decimal point; nothing when
// it is no finite number.
std::optional<double> parseTypedNumber(const QString& text);
// A number in the plain form the fields start with: a whole number without decimals,
// otherwise the shortest decimal form ("1", "2.5", "0.125").
QString plainNumber(double value);

// One position card of the invoice editor, keyed by the line's id.
struct PositionCard {
    Q_GADGET
    Q_PROPERTY(QString lineId MEMBER id CONSTANT)
    Q_PROPERTY(int number MEMBER number CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString quantityText MEMBER quantityText CONSTANT)
    Q_PROPERTY(QString unit MEMBER unit CONSTANT)
    Q_PROPERTY(QString unitPriceText MEMBER unitPriceText CONSTANT)
    Q_PROPERTY(QString discountText MEMBER discountText CONSTANT)
    Q_PROPERTY(double vatRate MEMBER vatRate CONSTANT)
    Q_PROPERTY(bool discounted MEMBER discounted CONSTANT)
    Q_PROPERTY(QString amountText MEMBER amountText CONSTANT)
    Q_PROPERTY(QString netText MEMBER netText CONSTANT)
    Q_PROPERTY(int filled MEMBER filled CONSTANT)
public:
    QString id;
    int number = 0; // from 1
    QString description;
    QString quantityText; // plain forms of the line's numbers
    QString unit;
    QString unitPriceText;
    QString discountText;
    double vatRate = 20;
    bool discounted = false;
    QString amountText; // the line amount before its discount (formatPrice)
    QString netText;    // the line net (formatPrice)
    // Counts the times a chosen material refilled the fields: the card then shows the new
    // unit and price in its fields, which otherwise keep what was typed.
    int filled = 0;
    friend bool operator==(const PositionCard&, const PositionCard&) = default;
};

// The positions of the invoice being edited, as cards; every edit reports the whole changed
// list through `edited`.
class PositionListModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The delete button shows only while there is more than one line.
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY canRemoveChanged)
    Q_PROPERTY(bool smallBusiness READ smallBusiness NOTIFY smallBusinessChanged)
public:
    explicit PositionListModel(QObject* parent = nullptr);

    ValueListModel* cards() { return &m_cards; }
    int count() const { return int(m_positions.size()); }
    bool canRemove() const { return m_positions.size() > 1; }
    bool smallBusiness() const { return m_smallBusiness; }
    const QList<InvoicePosition>& positions() const { return m_positions; }

    // Shows these positions (they are the working copy's; no `edited` follows).
    void setPositions(const QList<InvoicePosition>& positions);
    void setSmallBusiness(bool value);
    void setMaterials(const QList<MaterialItem>& materials);
    // Where the changed list goes.
    void onEdited(std::function<void(const QList<InvoicePosition>&)> edited) {
        m_edited = std::move(edited);
    }

    // Appends a line: empty description, quantity 1, price and discount 0, the unit and VAT
    // rate of the last line ("Stk" and 20 % without lines). Gives its id.
    Q_INVOKABLE QString add();
    Q_INVOKABLE void remove(const QString& lineId);
    Q_INVOKABLE void setDescription(const QString& lineId, const QString& text);
    Q_INVOKABLE void setUnit(const QString& lineId, const QString& text);
    // Number fields as typed: a text that is no number gives quantity 1, price or discount 0.
    Q_INVOKABLE void setQuantityText(const QString& lineId, const QString& text);
    Q_INVOKABLE void setUnitPriceText(const QString& lineId, const QString& text);
    Q_INVOKABLE void setDiscountText(const QString& lineId, const QString& text);
    Q_INVOKABLE void setVatRate(const QString& lineId, double rate);
    // The materials for a description: none for an empty text, else those whose name
    // contains the trimmed text ignoring case but is not equal to it. Rows {name, unit,
    // unitPrice, priceText}.
    Q_INVOKABLE QVariantList suggestionsFor(const QString& text) const;
    // Takes the material of that name: description and unit, and the price when above 0.
    Q_INVOKABLE void chooseMaterial(const QString& lineId, const QString& name);

signals:
    void countChanged();
    void canRemoveChanged();
    void smallBusinessChanged();

private:
    void change(const QString& lineId, const std::function<void(InvoicePosition&)>& edit,
                bool refill = false);
    void commit(QList<InvoicePosition> positions);
    void show();

    ValueList<PositionCard> m_cards;
    QList<InvoicePosition> m_positions;
    QList<MaterialItem> m_materials;
    QHash<QString, int> m_filled;
    bool m_smallBusiness = false;
    std::function<void(const QList<InvoicePosition>&)> m_edited;
};

// The totals card of the invoice being edited.
class InvoiceTotalsModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasDiscount READ hasDiscount NOTIFY hasDiscountChanged)
    Q_PROPERTY(QString subtotalText READ subtotalText NOTIFY subtotalTextChanged)
    // The discount percentage as labelled: rounded to a whole number.
    Q_PROPERTY(
        QString discountLabelPercent READ discountLabelPercent NOTIFY discountLabelPercentChanged)
    Q_PROPERTY(QString discountText READ discountText NOTIFY discountTextChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY netTextChanged)
    // One row per VAT rate, in the order of the rates: {rate (whole number), amountText}.
    Q_PROPERTY(QVariantList vatRows READ vatRows NOTIFY vatRowsChanged)
    Q_PROPERTY(bool smallBusiness READ smallBusiness NOTIFY smallBusinessChanged)
    Q_PROPERTY(QString grossText READ grossText NOTIFY grossTextChanged)
public:
    explicit InvoiceTotalsModel(QObject* parent = nullptr)
        : QObject(parent) {}

    void show(const Invoice& invoice);

    bool hasDiscount() const { return m_hasDiscount; }
    QString subtotalText() const { return m_subtotalText; }
    QString discountLabelPercent() const { return m_discountLabelPercent; }
    QString discountText() const { return m_discountText; }
    QString netText() const { return m_netText; }
    QVariantList vatRows() const { return m_vatRows; }
    bool smallBusiness() const { return m_smallBusiness; }
    QString grossText() const { return m_grossText; }

signals:
    void hasDiscountChanged();
    void subtotalTextChanged();
    void discountLabelPercentChanged();
    void discountTextChanged();
    void netTextChanged();
    void vatRowsChanged();
    void smallBusinessChanged();
    void grossTextChanged();

private:
    bool m_hasDiscount = false;
    QString m_subtotalText;
    QString m_discountLabelPercent;
    QString m_discountText;
    QString m_netText;
    QVariantList m_vatRows;
    bool m_smallBusiness = false;
    QString m_grossText;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::PositionCard)
