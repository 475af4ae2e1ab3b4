/*
 * Translates a business document, its company and its customer into the blocks of a page document.
 * composeDocument() sets up a Composer over the data and the style, takes the body and the footer
 * from it and adds the sheet's measures. body() fixes the order of the parts, and the private
 * methods build one part each. Nearly all sizes and gaps come from the style, so the same code
 * serves sheets of different measures; the accent colour and the layout mark follow the document's
 * design.
 */
#include "features/documents/domain/document_composition.h"

#include <QColor>
#include <QImage>

namespace ostrelo {

namespace {

// Drops blank texts and trims the rest, keeping their order, so callers can list optional fields
// without testing each one.
QStringList nonEmpty(std::initializer_list<QString> texts) {
    QStringList out;
    for (const QString& text : texts)
        if (!text.trimmed().isEmpty())
            out << text.trimmed();
    return out;
}

// fromRgba() reads the top byte as alpha, so the accent has to be 0xAARRGGBB: 0xFFFF0000 is solid
// red, 0x00FF0000 a fully transparent one.
QColor accentOf(const DocumentDesign& design) {
    return QColor::fromRgba(design.accent);
}

// The proof mark's red, which no company colour makes look like a real document.
QColor proofColor() {
    return QColor(0xB0, 0x1E, 0x1E);
}

// Reads the document data and the style through references and changes neither; both must outlive
// the composer, as they do inside composeDocument().
class Composer {
public:
    Composer(const DocumentPdf& pdf, const DocumentStyle& style)
        : p(pdf)
        , s(style)
        , d(pdf.document)
        , c(pdf.company) {}

    QList<Block> body() const {
        QList<Block> blocks;
        blocks += layoutMark();
        blocks << letterhead() << spaceBlock(s.afterLetterhead);
        blocks << rowBlock({recipient().withParts(5), facts().withParts(4)}, s.recipientGap);
        blocks << spaceBlock(s.afterRecipient);
        if (!d.proofMark.isEmpty())
            blocks << textBlock(d.proofMark, text(s.titleSize).withBold().withColor(proofColor()))
                   << spaceBlock(s.introAbove);
        blocks << textBlock(d.title, text(s.titleSize).withBold().withColor(accentOf(d.design)));
        if (!d.intro.trimmed().isEmpty())
            blocks << spaceBlock(s.introAbove) << textBlock(d.intro.trimmed(), text(s.introSize));
        blocks << spaceBlock(s.beforeTable) << positions();
        // The totals never stand apart from the table's last line, nor the first note from
        // the totals.
        blocks << stackBlock({spaceBlock(s.beforeTotals), totals()}).kept().keptWithPrevious();
        // Each note is a kept stack of its own, so pages can break between notes. The gap above
        // the notes sits inside the first stack: it moves to the next page together with that
        // note, and a document without notes gets no gap at all.
        for (qsizetype i = 0; i < d.notes.size(); ++i) {
            QList<Block> note;
            if (i == 0)
                note << spaceBlock(s.beforeNotes);
            note << textBlock(d.notes[i], text(s.noteSize)) << spaceBlock(s.noteBelow);
            Block block = stackBlock(note).kept();
            blocks << (i == 0 ? block.keptWithPrevious() : block);
        }
        return blocks;
    }

    QList<Block> footer() const {
        const QList<QStringList> columns = {
            nonEmpty({c.name}) + c.addressLines(),
            nonEmpty({c.phone, c.email, c.website}),
            nonEmpty({c.bankName, prefixed("IBAN: ", c.iban), prefixed("BIC: ", c.bic)}),
            nonEmpty(
                {prefixed("UID: ", c.vatId), prefixed("StNr.: ", c.taxNumber), c.invoiceFooter}),
        };
        QList<Block> mark;
        if (!d.proofMark.isEmpty())
            mark = {textBlock(d.proofMark, text(s.footerSize).withBold().withColor(proofColor())),
                    spaceBlock(s.footerBelowRule)};
        // Name and address do not count here, since the letterhead prints them anyway: a company
        // that has only these gets no footer band if the style asks for that. The proof mark is
        // still returned, because a proof must be marked on every page.
        if (s.footerLeftOutWhenEmpty && columns[1].isEmpty() && columns[2].isEmpty() &&
            columns[3].isEmpty())
            return mark;
        QList<Block> cells;
        const TextStyle small =
            text(s.footerSize).withColor(s.grey).withLineHeight(s.footerLineHeight);
        // An empty column keeps its cell, so the others stay in place when, for example, the bank
        // details are missing.
        for (const QStringList& lines : columns)
            cells << lineStack(lines, small).withParts(1);
        return mark + QList<Block>{ruleBlock(s.footerRule, s.hairline),
                                   spaceBlock(s.footerBelowRule),
                                   rowBlock(cells, s.footerColumnGap)};
    }

private:
    // The base of the text styles in this class: dark, in the given size. Calls chained after it
    // override that, as withColor(s.grey) does.
    TextStyle text(double size) const { return TextStyle{}.withSize(size).withColor(s.dark); }

    // A blank value gives an empty text without the prefix, which nonEmpty() then drops; otherwise
    // a company without an IBAN would show a lone "IBAN: ".
    static QString prefixed(const char* prefix, const QString& value) {
        return value.trimmed().isEmpty() ? QString() : QLatin1String(prefix) + value.trimmed();
    }

    static Block lineStack(const QStringList& lines, const TextStyle& style) {
        QList<Block> blocks;
        for (const QString& line : lines)
            blocks << textBlock(line, style);
        return stackBlock(blocks);
    }

    // The names must match those in DocumentDesign::layouts(). "classic" has no branch because it
    // has no mark: it gets an empty list, and the letterhead comes first.
    QList<Block> layoutMark() const {
        const QColor accent = accentOf(d.design);
        if (d.design.layout == QLatin1String("band"))
            return {ruleBlock(s.bandHeight, accent), spaceBlock(s.bandBelow)};
        if (d.design.layout == QLatin1String("minimal"))
            return {ruleBlock(s.minimalRule, accent), spaceBlock(s.minimalBelow)};
        return {};
    }

    Block letterhead() const {
        // This also guards the reading of *c.logo below, which needs a logo to be there.
        const bool withLogo = c.hasLogo() && d.design.showLogo;
        QImage logo;
        if (withLogo)
            logo = QImage::fromData(*c.logo);
        // Image data that cannot be decoded gives a null QImage and counts as no logo, so the
        // company name takes the left side instead of an empty space.
        const bool logoShown = withLogo && !logo.isNull();
        Block left = logoShown
                         ? imageBlock(logo, s.logoMaxWidth, d.design.logoSize * s.logoHeightFactor)
                         : textBlock(orMark(c.name.trimmed()), text(s.nameSize).withBold());
        QList<Block> right;
        const TextStyle rightStyle =
            text(s.letterheadSize).withColor(s.grey).withAlign(Qt::AlignRight);
        // The name moves to the right only beside a visible logo; without one it already stands on
        // the left and would appear twice.
        if (logoShown && !c.name.trimmed().isEmpty())
            right << textBlock(c.name.trimmed(),
                               text(s.nameBesideLogoSize).withBold().withAlign(Qt::AlignRight));
        for (const QString& line : c.addressLines())
            right << textBlock(line, rightStyle);
        if (!c.vatId.trimmed().isEmpty())
            right << textBlock(prefixed("UID: ", c.vatId), rightStyle);
        return rowBlock({left.withParts(1), stackBlock(right).withParts(1)}, 16);
    }

    // Puts the style's mark in place of an empty text. A text of blanks does not count as empty,
    // so callers that want the mark for it trim first. The result is empty too when the style's
    // mark is.
    QString orMark(const QString& value) const { return value.isEmpty() ? s.emptyMark : value; }

    Block recipient() const {
        QList<Block> blocks;
        const QString sender = (nonEmpty({c.name}) + c.addressLines()).join(QStringLiteral(" · "));
        // The gaps and the rule depend on the sender text as well, so that no rule is left
        // standing alone above the recipient.
        if (d.design.showSender && !sender.isEmpty()) {
            blocks << textBlock(sender, text(s.senderSize).withColor(s.grey).withSingleLine())
                   << spaceBlock(s.senderBelowText) << ruleBlock(s.senderRule, s.hairline)
                   << spaceBlock(s.senderBelowRule);
        }
        const TextStyle line = text(s.recipientSize);
        if (p.customer) {
            const Customer& k = *p.customer;
            if (!k.salutation.trimmed().isEmpty())
                blocks << textBlock(k.salutation.trimmed(), line);
            blocks << textBlock(orMark(k.displayName()), line.withBold());
            const QString person = k.personName();
            // The person gets a separate line only below a company, and only if the bold line
            // above does not already show the same name.
            if (!k.companyName.trimmed().isEmpty() && !person.isEmpty() &&
                person != k.displayName())
                blocks << textBlock(person, line);
            if (!k.contactPerson.trimmed().isEmpty())
                blocks << textBlock(k.contactPerson.trimmed(), line);
            for (const QString& address : k.addressLines())
                blocks << textBlock(address, line);
            if (!k.vatId.trimmed().isEmpty())
                blocks << textBlock(prefixed("UID: ", k.vatId),
                                    text(s.recipientVatSize).withColor(s.grey));
        } else {
            const QString name = orMark(d.recipientName.trimmed());
            // Still empty when the style has no mark; then the line is left out.
            if (!name.isEmpty())
                blocks << textBlock(name, line.withBold());
        }
        return stackBlock(blocks);
    }

    Block facts() const {
        QList<Block> rows;
        const TextStyle label = text(s.factSize).withColor(s.grey);
        const TextStyle value =
            text(s.factSize).withWeight(int(s.factValueWeight)).withAlign(Qt::AlignRight);
        for (const DocumentFact& fact : d.facts) {
            rows << rowBlock({textBlock(fact.label, label).withParts(4),
                              textBlock(fact.value, value).withParts(5)},
                             6)
                 << spaceBlock(s.factBelow);
        }
        return stackBlock(rows);
    }

    // Columns, headings and cells are matched by position, so all three must be built in the same
    // order and leave out VAT under the same condition: six entries with it, five without. A new
    // column needs a change in each of the three places.
    Block positions() const {
        TableSpec table;
        const bool vat = d.showVatColumn;
        const auto& parts = s.columnParts;
        const TextStyle cell = text(s.lineSize);
        // Used for the position numbers and the VAT rates: grey where the style sets them smaller
        // than the line text, dark where they have the same size or more.
        const TextStyle number =
            text(s.numberSize).withColor(s.numberSize < s.lineSize ? s.grey : s.dark);
        const auto column = [](double part, Qt::Alignment align, TextStyle style) {
            return TableSpec::Column{part, align, style};
        };
        // Position numbers never wrap, however long the document.
        TableSpec::Column numbers = column(parts[0], Qt::AlignLeft, number);
        numbers.fitContent = true;
        table.columns << numbers << column(parts[1], Qt::AlignLeft, cell)
                      << column(parts[2], Qt::AlignRight, cell)
                      << column(parts[3], Qt::AlignRight, cell);
        if (vat)
            table.columns << column(parts[4], Qt::AlignRight, number);
        // The amount takes parts[5] with or without VAT; parts[4] is simply skipped, so
        // columnParts needs six entries in either case.
        table.columns << column(parts[5], Qt::AlignRight, cell.withWeight(s.amountWeight));
        table.columnGap = s.columnGap;
        table.header << p.columns.number << p.columns.description << p.columns.quantity
                     << p.columns.unitPrice;
        if (vat)
            table.header << p.columns.vat;
        table.header << p.columns.amount;
        table.headerStyle =
            text(s.headingSize).withBold().withCapitals().withLetterSpacing(s.headingLetterSpacing);
        table.headerBelow = s.headingBelow;
        table.headerRule = s.headingRule;
        table.headerRuleColor = s.dark;
        table.rowAbove = s.lineAbove;
        table.rowBelow = s.lineBelow;
        table.rowRule = s.lineRule;
        table.rowRuleColor = s.hairline;
        table.rows.reserve(d.lines.size());
        for (qsizetype i = 0; i < d.lines.size(); ++i) {
            const DocumentLine& line = d.lines[i];
            QStringList cells;
            // Positions count from 1. The trim after quantity and unit removes the joining blank
            // when a line has no unit.
            cells << QString::number(i + 1) << orMark(line.description)
                  << (p.number(line.quantity) + QLatin1Char(' ') + line.unit).trimmed()
                  << p.money(line.unitPrice);
            // A line without a rate shows a dash, because "0 %" would state a rate of zero.
            if (vat)
                cells << (line.vatRate ? p.number(*line.vatRate) + QStringLiteral(" %")
                                       : QStringLiteral("—"));
            cells << p.money(line.amount);
            table.rows << cells;
        }
        return tableBlock(std::move(table));
    }

    Block totals() const {
        QList<Block> rows;
        for (const DocumentTotal& total : d.totals) {
            TextStyle label = text(s.totalSize).withColor(s.grey);
            TextStyle amount = text(s.totalSize).withAlign(Qt::AlignRight);
            // Both styles start afresh from text(), so the grey of an ordinary label is not
            // carried over to the grand total, which also gets a rule above it.
            if (total.isStrong) {
                label = text(s.strongSize).withBold();
                amount = text(s.strongAmountSize).withBold().withAlign(Qt::AlignRight);
                rows << spaceBlock(s.strongRulePadding) << ruleBlock(s.strongRule, s.dark)
                     << spaceBlock(s.strongRulePadding);
            }
            rows << spaceBlock(s.totalPadding)
                 << rowBlock({textBlock(total.label, label).withParts(1),
                              textBlock(p.money(total.amount), amount).withParts(1)},
                             8)
                 << spaceBlock(s.totalPadding);
        }
        // The empty first cell takes up the width beside the fixed totals column and so pushes the
        // totals to the right.
        return rowBlock({spaceBlock(0).withParts(1), stackBlock(rows).withWidth(s.totalsWidth)});
    }

    const DocumentPdf& p;
    const DocumentStyle& s;
    const BusinessDocument& d;
    const Company& c;
};

} // namespace

PageDocument composeDocument(const DocumentPdf& pdf, const DocumentStyle& style) {
    const Composer composer(pdf, style);
    PageDocument out;
    // The plain title, even for a proof: the proof mark appears only in the body and footer
    // blocks.
    out.title = pdf.document.title;
    out.pageSize = style.sheetSize;
    out.margins = style.sheetPadding;
    out.body = composer.body();
    out.footer = composer.footer();
    out.bandGap = style.bandGap;
    return out;
}

} // namespace ostrelo
