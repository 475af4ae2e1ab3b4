#pragma once

#include "core/print/page_layout.h"
#include "features/documents/domain/document_pdf.h"

#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The on-screen sheet of an offer or invoice: an A4-shaped white sheet with rounded corners
// and a soft shadow, drawn by the same layout as the PDF (DocumentPdf), scaled down to the
// item's width (never up), the footer band at the sheet's bottom. Its height follows the
// content (at least A4 proportions).
//
// QML: `document` (a BusinessDocument), `company` (a Company), `customer` (a Customer, or
// null/undefined for none) as C++ view models hand them over in QVariants, `language`
// ("de", "en", "sq": column headings and number forms), and `metrics`: "screen" (the sheet's
// own measures, the default) or "print" (the PDF page's measures scaled to the sheet, so
// that it shows the printed page). The item sets its implicit size.
class DocumentPaper : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant document READ document WRITE setDocument NOTIFY contentChanged)
    Q_PROPERTY(QVariant company READ company WRITE setCompany NOTIFY contentChanged)
    Q_PROPERTY(QVariant customer READ customer WRITE setCustomer NOTIFY contentChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY contentChanged)
    Q_PROPERTY(QString metrics READ metrics WRITE setMetrics NOTIFY contentChanged)
    // The sheet's scale on screen (1 at full width).
    Q_PROPERTY(double scale READ sheetScale NOTIFY geometryChanged)

public:
    // Room around the sheet for its shadow (logical pixels, unscaled).
    static constexpr double shadowRoom = 24;

    explicit DocumentPaper(QQuickItem* parent = nullptr);

    QVariant document() const { return m_document; }
    void setDocument(const QVariant& value);
    QVariant company() const { return m_company; }
    void setCompany(const QVariant& value);
    QVariant customer() const { return m_customer; }
    void setCustomer(const QVariant& value);
    QString language() const { return m_language; }
    void setLanguage(const QString& value);
    QString metrics() const { return m_metrics; }
    void setMetrics(const QString& value);

    double sheetScale() const;
    // Where the sheet lies in the item.
    QRectF sheetRect() const;
    // The document as it is drawn (the layout of the sheet, in sheet units).
    const LaidOutDocument& laidOut() const;

    void paint(QPainter* painter) override;

signals:
    void contentChanged();
    void geometryChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void invalidate();
    const DocumentStyle& style() const;
    QSizeF sheetSize() const; // in sheet units

    QVariant m_document, m_company, m_customer;
    QString m_language = QStringLiteral("de");
    QString m_metrics = QStringLiteral("screen");
    mutable std::optional<LaidOutDocument> m_laidOut;
};

} // namespace ostrelo
