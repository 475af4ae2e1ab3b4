/*
 * Holds the design on show and turns each panel choice into a changed copy of it. The choose
 * methods hand that copy to propose(), which emits `edited` and leaves m_design alone; the choice
 * shows once the owner passes it back through setDesign(), whose designChanged refreshes the bound
 * properties.
 */
#include "features/documents/presentation/invoice_design_model.h"

#include <QColor>
#include <cmath>

namespace ostrelo {

namespace {
constexpr quint32 swatchColours[] = {0xFF2454DA, 0xFF17212E, 0xFF6B7280,
                                     0xFF087F75, 0xFFB91C1C, 0xFF7C3AED};
} // namespace

void InvoiceDesignModel::setDesign(const QVariant& design) {
    const DocumentDesign value =
        design.canConvert<DocumentDesign>() ? design.value<DocumentDesign>() : DocumentDesign();
    if (value == m_design)
        return;
    m_design = value;
    emit designChanged();
}

QString InvoiceDesignModel::hex(quint32 argb) {
    // The mask drops alpha, and the padded width of 6 keeps leading zeros: 0xFF087F75 gives
    // "#087F75".
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QVariantList InvoiceDesignModel::swatches() {
    QVariantList list;
    for (quint32 colour : swatchColours)
        list << QVariantMap{{QStringLiteral("hex"), hex(colour)},
                            {QStringLiteral("color"), QColor::fromRgba(colour)}};
    return list;
}

void InvoiceDesignModel::propose(const DocumentDesign& design) {
    if (design == m_design)
        return;
    emit edited(QVariant::fromValue(design));
}

void InvoiceDesignModel::chooseLayout(const QString& layout) {
    if (DocumentDesign::layouts().contains(layout))
        propose(m_design.withLayout(layout));
}

void InvoiceDesignModel::chooseAccent(const QString& hexText) {
    // Swatches are compared by their hex text, so "#2454da" finds 0xFF2454DA and a colour outside
    // the list proposes nothing.
    for (quint32 colour : swatchColours)
        if (hex(colour) == hexText.toUpper())
            propose(m_design.withAccent(colour));
}

void InvoiceDesignModel::chooseLogoSize(double size) {
    // 47.6 and 48.3 both become 48, so small moves make equal designs, which propose() drops.
    propose(m_design.withLogoSize(std::round(size)));
}

void InvoiceDesignModel::chooseShowLogo(bool show) {
    propose(m_design.withShowLogo(show));
}

void InvoiceDesignModel::chooseShowSender(bool show) {
    propose(m_design.withShowSender(show));
}

} // namespace ostrelo
