#pragma once

#include "core/print/print_service.h"

namespace ostrelo {

// Prints through the desktop's print dialog (Qt Print Support): the user picks the printer
// and the page format; the pages are then laid out for that format and painted on the
// printer on a worker thread.
class DialogPrintService final : public PrintService {
public:
    RenderJob* print(const QString& documentName, PageComposer compose,
                     QObject* parent = nullptr) override;
    RenderJob* printPdf(const QString& documentName, QByteArray pdf,
                        QObject* parent = nullptr) override;
};

} // namespace ostrelo
