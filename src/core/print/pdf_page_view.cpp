/*
 * Draws one page of the model's document, rendering it afresh in paint(); new models, pages and
 * documents merely schedule that repaint.
 */
#include "core/print/pdf_page_view.h"

#include <QPainter>
#include <QPdfDocument>
#include <QQuickWindow>

namespace ostrelo {

PdfPageView::PdfPageView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setFillColor(Qt::white);
}

void PdfPageView::setModel(PdfPreviewModel* model) {
    if (m_model == model)
        return;
    // Otherwise the previous model's documents would go on repainting this item.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model)
        connect(m_model, &PdfPreviewModel::documentChanged, this, [this] { update(); });
    emit modelChanged();
    update();
}

void PdfPageView::setPage(int page) {
    if (m_page == page)
        return;
    m_page = page;
    emit pageChanged();
    update();
}

void PdfPageView::paint(QPainter* painter) {
    QPdfDocument* document = m_model ? m_model->document() : nullptr;
    // The page number may lie outside the document, which leaves just the white fill.
    if (!document || m_page < 0 || m_page >= document->pageCount() || width() < 1 || height() < 1)
        return;
    // At ratio 2 a 300 × 400 item gets a 600 × 800 image, so the page stays sharp.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    const QImage image = document->render(m_page, pixels);
    painter->drawImage(QRectF(QPointF(0, 0), size()), image);
}

} // namespace ostrelo
