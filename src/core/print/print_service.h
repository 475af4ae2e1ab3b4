#pragma once

#include "core/print/page_blocks.h"

#include <QMetaType>
#include <QPageLayout>
#include <QString>
#include <functional>

class QObject;

namespace ostrelo {

class RenderJob;

// Lays a document out for the page format chosen (its size and orientation; the document
// may replace the margins).
using PageComposer = std::function<PageDocument(const QPageLayout& format)>;

// A document that can be printed or previewed: its name (the file name of its PDF) and its
// pages for a page format. Screens receive it from their view models in a QVariant.
struct Printable {
    QString name;
    PageComposer compose;
};

// The platform's printing: asks the user for a printer and a page format, then prints the
// pages on a worker thread. The returned job reports progress and can be cancelled; it is
// owned by `parent` (nullptr: it deletes itself when done). nullptr when the user declined.
class PrintService {
public:
    virtual ~PrintService() = default;
    virtual RenderJob* print(const QString& documentName, PageComposer compose,
                             QObject* parent = nullptr) = 0;
    // Prints a finished PDF as it is (a document kept as it once left), page by page at the
    // printer's resolution, without laying anything out again.
    virtual RenderJob* printPdf(const QString& documentName, QByteArray pdf,
                                QObject* parent = nullptr) = 0;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Printable)
