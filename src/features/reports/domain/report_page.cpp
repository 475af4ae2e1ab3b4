/*
 * Builds the frame of a printed report and the pieces that go inside it. reportPages returns a
 * document with title, page size, margins, header and footer but no body. The caller fills the
 * columns and rows of reportTable, adds that table to the body and closes with reportTotalLine.
 * Lengths are in points, and nothing is kept between calls.
 */
#include "features/reports/domain/report_page.h"

#include "core/utils/formatting.h"

#include <QImage>

namespace ostrelo {

namespace {

const QColor kGrey(0x61, 0x61, 0x61);
const QColor kFooterGrey(0x75, 0x75, 0x75);
const QColor kRuleGrey(0xBD, 0xBD, 0xBD);

} // namespace

PageDocument reportPages(const Company& company, const ReportHeading& heading,
                         const QPageLayout& format, QPageLayout::Orientation orientation,
                         double margin, const Texts& texts, const QString& language,
                         QDate printedOn) {
    PageDocument page;
    page.title = heading.title;
    QSizeF size = format.fullRect(QPageLayout::Point).size();
    // Swaps the sides when the wanted orientation and the page's shape disagree: 595 × 842 with
    // Landscape gives true != false and becomes 842 × 595, while a page that is already wide stays
    // as it is.
    if ((orientation == QPageLayout::Landscape) != (size.width() > size.height()))
        size.transpose();
    page.pageSize = size;
    page.margins = QMarginsF(margin, margin, margin, margin);

    const TextStyle base;
    QList<Block> head;
    if (company.hasLogo()) {
        const QImage logo = QImage::fromData(*company.logo);
        // Bytes that cannot be decoded give a null image; the header then starts with the name,
        // without the logo or its gap.
        if (!logo.isNull()) {
            head << imageBlock(logo, 34, 34).withWidth(34);
            head << spaceBlock(0).withWidth(12);
        }
    }
    head << stackBlock({textBlock(company.name, base.withSize(14).withBold()),
                        textBlock(heading.reportWord, base.withSize(9).withColor(kGrey))});
    head << stackBlock(
        {textBlock(heading.title, base.withSize(12).withBold().withAlign(Qt::AlignRight)),
         textBlock(heading.subtitle, base.withSize(9).withColor(kGrey).withAlign(Qt::AlignRight))});
    page.header = {rowBlock(head, 0), spaceBlock(8), ruleBlock(1, kRuleGrey)};
    page.bandGap = 14;

    const TextStyle footer = base.withSize(8).withColor(kFooterGrey);
    // The words come from `texts` and the date from `language`, so the caller has to pass a
    // matching pair.
    const QString printed = texts.text(QT_TRANSLATE_NOOP("Texts", "Printed on ")) +
                            formatShortDateFor(language, printedOn);
    // The page count is unknown until the caller has added the body, so the placeholders stay in
    // the text here.
    page.footer = {
        rowBlock({textBlock(printed, footer),
                  textBlock(QStringLiteral("{page} / {pages}"), footer.withAlign(Qt::AlignRight))},
                 12)};
    return page;
}

TableSpec reportTable() {
    TableSpec table;
    const TextStyle base;
    table.headerStyle = base.withSize(9).withBold();
    table.headerBelow = 4;
    table.headerRule = 0.6;
    table.headerRuleColor = Qt::black;
    table.rowAbove = 4;
    table.rowBelow = 4;
    table.rowRule = 0.6;
    table.rowRuleColor = Qt::black;
    table.columnGap = 8;
    table.grid = 0.6;
    table.gridColor = Qt::black;
    return table;
}

QString reportShiftText(int startMinutes, int endMinutes, int breakMinutes, int workedMinutes,
                        const Texts& texts) {
    // The worked time is taken as given and not worked out from the other three numbers, so the
    // caller must pass values that belong together.
    return asClockTime(startMinutes) + QStringLiteral("–") + asClockTime(endMinutes) +
           QStringLiteral(" · ") +
           texts.text(QT_TRANSLATE_NOOP("Texts", "Break %1min")).arg(breakMinutes) +
           QStringLiteral(" · ") + formatHoursMinutes(workedMinutes, texts);
}

Block reportTotalLine(const QString& text, double spaceAbove) {
    // One piece with its space, so that it never opens a page alone: the table's last row
    // goes along with it.
    return stackBlock(
               {spaceBlock(spaceAbove),
                textBlock(text, TextStyle().withSize(11).withBold().withAlign(Qt::AlignRight))})
        .kept()
        .keptWithPrevious();
}

} // namespace ostrelo
