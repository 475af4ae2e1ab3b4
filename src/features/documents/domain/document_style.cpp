/*
 * Holds the two sets of measures that documents are laid out with, one for PDF pages and one for
 * the on-screen sheet. Each set is built on first use, kept for the life of the process and handed
 * out as a constant reference. The screen set starts as a copy of the PDF set and then overrides
 * it. A caller that needs other values changes its own copy.
 */
#include "features/documents/domain/document_style.h"

namespace ostrelo {

// The initialisation of a local static runs once, even when several threads ask for the style at
// the same time.
const DocumentStyle& DocumentStyle::pdf() {
    static const DocumentStyle style = [] {
        // The numeric measures have no default values in the struct, so each one must be assigned
        // here; one that is left out would hold an indeterminate value.
        DocumentStyle s;
        s.bandHeight = 26, s.bandBelow = 18, s.minimalRule = 2, s.minimalBelow = 12;
        s.logoMaxWidth = 180, s.logoHeightFactor = 1, s.nameSize = 17, s.nameBesideLogoSize = 11;
        s.letterheadSize = 8.5, s.afterLetterhead = 28;
        s.senderSize = 7, s.senderBelowText = 2, s.senderRule = 0.6, s.senderBelowRule = 8;
        s.recipientSize = 10, s.recipientVatSize = 8.5, s.recipientGap = 20;
        s.factSize = 9, s.factValueWeight = 700, s.factBelow = 2.5;
        s.afterRecipient = 28;
        s.titleSize = 16, s.introAbove = 10, s.introSize = 10, s.beforeTable = 16;
        // The order is number, description, quantity, unit price, VAT, amount, and it must match
        // in both styles.
        s.columnParts = {0.7, 6.2, 1.6, 1.9, 1.1, 2.1};
        s.columnGap = 6, s.headingSize = 8, s.headingLetterSpacing = 0, s.headingBelow = 6;
        s.headingRule = 0.8;
        s.lineSize = 10, s.lineAbove = 7, s.lineBelow = 7, s.lineRule = 1, s.numberSize = 10;
        s.amountWeight = 400;
        s.beforeTotals = 14, s.totalsWidth = 240, s.totalSize = 10, s.totalPadding = 3;
        s.strongSize = 12, s.strongAmountSize = 12, s.strongRule = 0.8, s.strongRulePadding = 0;
        s.beforeNotes = 20, s.noteSize = 10, s.noteBelow = 8;
        s.footerRule = 0.6, s.footerBelowRule = 6, s.footerSize = 6.6, s.footerLineHeight = 0;
        s.footerColumnGap = 10, s.footerLeftOutWhenEmpty = false, s.bandGap = 12;
        // A4 in points. DocumentPdf::pages() replaces this size with that of the chosen format.
        s.sheetSize = QSizeF(595.28, 841.89);
        s.sheetPadding = pdfMargins();
        return s;
    }();
    return style;
}

const DocumentStyle& DocumentStyle::screen() {
    static const DocumentStyle style = [] {
        // Starting from the PDF style carries over the colours, and also any measure that is later
        // added to pdf() but not overridden here.
        DocumentStyle s = pdf();
        s.bandHeight = 35, s.bandBelow = 24, s.minimalRule = 2, s.minimalBelow = 16;
        s.logoMaxWidth = 240, s.logoHeightFactor = 1.33, s.nameSize = 21, s.nameBesideLogoSize = 13;
        s.letterheadSize = 9, s.afterLetterhead = 34;
        s.senderSize = 7.5, s.senderBelowText = 2, s.senderRule = 0.7, s.senderBelowRule = 12;
        s.recipientSize = 11, s.recipientVatSize = 9, s.recipientGap = 24;
        s.factSize = 9.5, s.factValueWeight = 500, s.factBelow = 3;
        s.afterRecipient = 34;
        s.titleSize = 19, s.introAbove = 10, s.introSize = 10.5, s.beforeTable = 18;
        s.columnParts = {4, 34, 11, 14, 9, 16};
        s.columnGap = 8, s.headingSize = 8, s.headingLetterSpacing = 0.4, s.headingBelow = 6;
        s.headingRule = 0.9;
        s.lineSize = 10.5, s.lineAbove = 8, s.lineBelow = 8, s.lineRule = 1, s.numberSize = 9;
        s.amountWeight = 600;
        s.beforeTotals = 18, s.totalsWidth = 300, s.totalSize = 10.5, s.totalPadding = 3;
        s.strongSize = 12, s.strongAmountSize = 14, s.strongRule = 0.9, s.strongRulePadding = 6;
        s.beforeNotes = 24, s.noteSize = 10.5, s.noteBelow = 8;
        s.footerRule = 0.7, s.footerBelowRule = 10, s.footerSize = 7.6, s.footerLineHeight = 1.45;
        s.footerColumnGap = 12, s.footerLeftOutWhenEmpty = true, s.bandGap = 24;
        // Only the screen style sets a mark, so an empty recipient or description shows as a dash
        // on the sheet.
        s.emptyMark = QStringLiteral("—");
        // A4 at 96 pixels per inch, rounded to whole pixels. The width equals the full width that
        // DocumentPaper scales from, so this style is drawn one to one at full size.
        s.sheetSize = QSizeF(794, 1123);
        s.sheetPadding = QMarginsF(64, 56, 64, 48);
        return s;
    }();
    return style;
}

} // namespace ostrelo
