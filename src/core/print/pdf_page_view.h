#pragma once

#include "core/print/pdf_preview_model.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// One page of a PdfPreviewModel's document, rendered at the item's size on a white page.
class PdfPageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ostrelo::PdfPreviewModel* model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)

public:
    explicit PdfPageView(QQuickItem* parent = nullptr);

    PdfPreviewModel* model() const { return m_model; }
    void setModel(PdfPreviewModel* model);
    int page() const { return m_page; }
    void setPage(int page);

    void paint(QPainter* painter) override;

signals:
    void modelChanged();
    void pageChanged();

private:
    QPointer<PdfPreviewModel> m_model;
    int m_page = 0;
};

} // namespace ostrelo
