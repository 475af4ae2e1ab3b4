#pragma once

#include "core/print/print_service.h"

#include <QStringList>

namespace ostrelo {

// Prints into PDF files in a folder instead of on paper: where there is no printer, and in
// tests. Every job takes the given page format, no dialog is shown; each document goes to
// "<folder>/<document name>" (its name without any folder part, ".pdf" added when missing).
class PdfFilePrintService final : public PrintService {
public:
    PdfFilePrintService(QString folder, QPageLayout format);

    RenderJob* print(const QString& documentName, PageComposer compose,
                     QObject* parent = nullptr) override;
    // Writes the PDF's bytes unchanged.
    RenderJob* printPdf(const QString& documentName, QByteArray pdf,
                        QObject* parent = nullptr) override;

    // The names of the documents asked for, in order.
    const QStringList& documentNames() const { return m_names; }
    // Where a document of that name is written.
    QString filePath(const QString& documentName) const;

private:
    QString m_folder;
    QPageLayout m_format;
    QStringList m_names;
};

} // namespace ostrelo
