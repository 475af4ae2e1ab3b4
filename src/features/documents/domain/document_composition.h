#pragma once

#include "core/print/page_blocks.h"
#include "features/documents/domain/document_pdf.h"
#include "features/documents/domain/document_style.h"

namespace ostrelo {

// The one layout of a business document, in the measures of `style`: layout mark,
// letterhead, sender line, recipient and facts, title and intro, the position table, the
// totals, the notes, and the footer band on every page. The PDF and the on-screen sheet are
// both made by it.
PageDocument composeDocument(const DocumentPdf& pdf, const DocumentStyle& style);

} // namespace ostrelo
