/*
 * Turns the watched list of stored sheets into the cards, count and total area of one period. A
 * change of the list or of the period runs `refresh`, which filters and sorts the sheets through
 * `shownSheets` and then replaces rows, count and sum together. Deleting goes through a
 * controller, whose state changes are passed on as `busyChanged`.
 */
#include "features/measures/presentation/measure_sheets_view_model.h"

#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "features/measures/data/measures_sources.h"

#include <algorithm>

namespace ostrelo {

namespace {
QDate firstDay(const MeasureSheet& sheet) {
    // The month is clamped because `QDate` is invalid for a month outside 1 to 12: month 0 counts
    // as January, 13 as December.
    return QDate(sheet.year, qBound(1, sheet.month, 12), 1);
}
} // namespace

QList<MeasureSheet> shownSheets(const QList<MeasureSheet>& sheets, Period period, QDate today) {
    QList<MeasureSheet> shown;
    for (const MeasureSheet& sheet : sheets)
        if (periodContains(period, firstDay(sheet), today))
            shown.append(sheet);
    // The sort is stable, so sheets of the same month keep the order in which they are stored.
    std::stable_sort(shown.begin(), shown.end(), [](const MeasureSheet& a, const MeasureSheet& b) {
        return firstDay(a) > firstDay(b);
    });
    return shown;
}

MeasureSheetsViewModel::MeasureSheetsViewModel(QObject* parent)
    : ViewModel(parent) {
    m_rows.setEquality(std::equal_to<>());
}

void MeasureSheetsViewModel::attach(Registry& registry) {
    // The clock and the watched list must both be set before `refresh`, which does nothing without
    // them.
    m_clock = registry.read(appClock);
    m_controller = ControllerHandle<MeasuresController>(registry, measuresController);
    if (m_controller)
        connect(m_controller.get(), &Controller::stateChanged, this,
                &MeasureSheetsViewModel::busyChanged);
    // Invalidating the source, rather than calling `refresh`, is what makes a retry load again;
    // `refresh` only reads the value already held.
    m_status.setRetry([registry = &registry] { registry->invalidate(allSheets); });
    m_sheets = registry.watch(allSheets);
    m_sheets.onChange([this] { refresh(); });
    refresh();
}

void MeasureSheetsViewModel::setPeriod(int period) {
    // Out of range numbers are clamped before the cast: -1 becomes the first period, anything
    // above `All` becomes `All`.
    const Period wanted = Period(qBound(0, period, int(Period::All)));
    if (wanted == m_period)
        return;
    m_period = wanted;
    emit periodChanged();
    refresh();
}

QString MeasureSheetsViewModel::countText() const {
    return Texts::current().count(QT_TRANSLATE_N_NOOP("Texts", "%n calculations"), m_count);
}

QString MeasureSheetsViewModel::sumText() const {
    // Two decimals are always written, so a sum of 172 reads "172.00 m²".
    return QString::number(m_sum, 'f', 2) + QStringLiteral(" m²");
}

void MeasureSheetsViewModel::remove(const QString& sheetId) {
    if (m_controller && !sheetId.isEmpty())
        m_controller->remove(sheetId);
}

void MeasureSheetsViewModel::refresh() {
    // The period can be set before `attach`; it is then only remembered for the first refresh.
    if (!m_sheets.isValid() || !m_clock)
        return;
    const auto value = asyncValueOf(m_sheets);
    m_status.show(value);
    const Texts texts = Texts::current();
    // A list without a value, loading or failed, counts as empty here. `isEmpty` is then true as
    // well, and only `m_status` tells the cases apart.
    const QList<MeasureSheet> shown = shownSheets(
        value.valueOrNone().value_or(QList<MeasureSheet>{}), m_period, m_clock->today());
    QList<MeasureSheetCard> cards;
    double sum = 0;
    for (const MeasureSheet& sheet : shown) {
        MeasureSheetCard card;
        card.id = sheet.id;
        card.name = sheet.name;
        // A name of blanks alone also gets the substitute heading, while `name` keeps the stored
        // text.
        card.heading = sheet.name.trimmed().isEmpty()
                           ? texts.text(QT_TRANSLATE_NOOP("Texts", "New calculation"))
                           : sheet.name;
        card.periodText = monthYearLabel(sheet.year, qBound(1, sheet.month, 12));
        card.areaText = shortDecimal(sheet.totalArea()) + QStringLiteral(" m²");
        card.itemsText = QStringLiteral("%1× %2")
                             .arg(sheet.items.size())
                             .arg(texts.text(QT_TRANSLATE_NOOP("Texts", "Area")));
        card.photoCount = int(sheet.photos.size());
        cards.append(card);
        sum += sheet.totalArea();
    }
    m_rows.setItems(cards);
    m_count = int(shown.size());
    m_sum = fix2(sum);
    // Emitted last, as its listeners read the count and sum set just above.
    emit shownChanged();
}

} // namespace ostrelo
