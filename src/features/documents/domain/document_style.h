#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QSizeF>
#include <QString>

namespace ostrelo {

// The measures of a printed business document on one target: the PDF page (points) or the
// on-screen sheet (logical pixels). One composition lays the document out with either, so
// the sheet and the PDF show the same content in the same order.
struct DocumentStyle {
    QColor dark{0x17, 0x21, 0x2E};
    QColor grey{0x5C, 0x66, 0x75};
    QColor hairline{0xDD, 0xE3, 0xEC};

    // layout mark
    double bandHeight, bandBelow, minimalRule, minimalBelow;
    // letterhead
    double logoMaxWidth, logoHeightFactor, nameSize, nameBesideLogoSize, letterheadSize;
    double afterLetterhead;
    // sender line, recipient and facts
    double senderSize, senderBelowText, senderRule, senderBelowRule;
    double recipientSize, recipientVatSize, recipientGap;
    double factSize, factValueWeight, factBelow;
    double afterRecipient;
    // title and intro
    double titleSize, introAbove, introSize, beforeTable;
    // position table
    QList<double> columnParts; // number, description, quantity, unit price, (VAT), amount
    double columnGap, headingSize, headingLetterSpacing, headingBelow, headingRule;
    double lineSize, lineAbove, lineBelow, lineRule, numberSize;
    int amountWeight;
    // totals
    double beforeTotals, totalsWidth, totalSize, totalPadding, strongSize, strongAmountSize;
    double strongRule, strongRulePadding;
    // notes
    double beforeNotes, noteSize, noteBelow;
    // footer band
    double footerRule, footerBelowRule, footerSize, footerLineHeight, footerColumnGap;
    bool footerLeftOutWhenEmpty;
    double bandGap; // between the body and the footer band
    // shown for an empty recipient or description ("" prints nothing)
    QString emptyMark;

    // The sheet's size and padding (the PDF takes its page from the chosen format).
    QSizeF sheetSize;
    QMarginsF sheetPadding;

    static const DocumentStyle& pdf();
    static const DocumentStyle& screen();
    // The margins of every PDF page, whatever the format asked for (points).
    static QMarginsF pdfMargins() { return QMarginsF(52, 46, 52, 44); }
};

} // namespace ostrelo
