/*
 * Fills the worker's home with this month's figures and short lists of entries, quotes and measure
 * sheets. `attach` fixes the month, sets the retry and subscribes; source changes schedule a
 * refresh, a language change runs it directly. `refresh` rebuilds everything from the handles,
 * treating missing lists as empty, then reports the combined load status and emits `changed` once.
 */
#include "features/home/presentation/worker_hub_view_model.h"

#include "core/l10n/texts.h"
#include "core/preferences/preferences_sources.h"
#include "core/utils/formatting.h"
#include "features/auth/data/auth_sources.h"
#include "features/entries/data/entries_sources.h"
#include "features/home/presentation/home_texts.h"
#include "features/measures/data/measures_sources.h"
#include "features/offers/data/offers_sources.h"
#include "features/sitelog/data/month_sources.h"

#include <algorithm>

namespace ostrelo {

namespace {

// Upper limit for each of the three short lists; the figures above them count all rows.
constexpr int latestCount = 3;

// One row shape for the three lists. `first` is the date for entries and quotes, but the number of
// items for sheets.
QVariantMap tileRow(const QString& first, const QString& text, const QString& value) {
    return QVariantMap{{QStringLiteral("first"), first},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("value"), value}};
}

// Names follow the order of the shifts, and a worker with two shifts is named twice. Without
// shifts the general label stands in, so the row is not blank.
QString entryWorkers(const WorkEntry& entry, const Texts& texts) {
    QStringList names;
    for (const WorkerShift& shift : entry.shifts)
        names.append(shift.workerName);
    return names.isEmpty() ? texts.text(QT_TRANSLATE_NOOP("Texts", "Entries"))
                           : names.join(QStringLiteral(" · "));
}

} // namespace

WorkerHubViewModel::WorkerHubViewModel(QObject* parent)
    : ViewModel(parent) {}

WorkerHubViewModel::~WorkerHubViewModel() = default;

void WorkerHubViewModel::attach(Registry& registry) {
    m_clock = registry.read(appClock);
    m_locale = registry.read(localeController);
    const QDate today = m_clock->today();
    // Has to be set before the retry lambda below, which copies it.
    m_month = QDate(today.year(), today.month(), 1);
    // Reloads the three sources that make up the status. The month keys must equal those watched
    // below, or the retry would reload a month that is not on screen. The registry is held by
    // address and has to outlive the lambda.
    m_status.setRetry([registry = &registry, month = m_month] {
        registry->invalidate(allEntries);
        registry->invalidate(offersForMonth(OfferMonth{month.year(), month.month()}));
        registry->invalidate(sheetsForMonth(MeasureMonth{month.year(), month.month()}));
    });
    const auto later = [this] { m_refreshSoon.schedule(); };
    m_user = registry.watch(currentUser);
    m_entries = registry.watch(allEntries);
    m_summaries = registry.watch(monthSummaries(m_month.year()));
    m_offers = registry.watch(offersForMonth(OfferMonth{m_month.year(), m_month.month()}));
    m_sheets = registry.watch(sheetsForMonth(MeasureMonth{m_month.year(), m_month.month()}));
    m_user.onChange(later);
    m_entries.onChange(later);
    m_summaries.onChange(later);
    m_offers.onChange(later);
    m_sheets.onChange(later);
    // Labels, dates and prices are formatted in `refresh`, so a language change has to run it
    // although no data changed.
    connect(m_locale.get(), &LocaleController::languageChanged, this, &WorkerHubViewModel::refresh);
    refresh();
}

void WorkerHubViewModel::refresh() {
    // This run covers whatever a scheduled one would have done.
    m_refreshSoon.cancel();
    // Without a clock `attach` has not run, and there is no month to show.
    if (!m_clock)
        return;
    const Texts texts = Texts::current();
    const QString language = texts.language();
    const auto user = m_user.isValid() ? m_user.value() : std::nullopt;
    m_greeting = homeGreeting(user, texts);
    // Empty when nobody is signed in, no foreman is set or the name is only spaces.
    m_foremanName = user ? user->foremanName.value_or(QString()).trimmed() : QString();
    m_monthLabel = monthYearLabelFor(language, m_month.year(), m_month.month());

    const auto entries = asyncValueOf(m_entries);
    const auto offers = asyncValueOf(m_offers);
    const auto sheets = asyncValueOf(m_sheets);
    // While a list is loading or has failed without a value, it counts as empty: its figure shows
    // 0 and its short list has no rows.
    const QList<Offer> offerRows = offers.valueOrNone().value_or(QList<Offer>{});
    const QList<MeasureSheet> sheetRows = sheets.valueOrNone().value_or(QList<MeasureSheet>{});
    const MonthSummary summary =
        m_summaries.isValid() ? m_summaries.value().value(m_month.month(), MonthSummary::empty())
                              : MonthSummary::empty();
    // Hours and entries come from the month's summary, quotes and sheets from the length of the
    // month's lists.
    m_figures = {
        statTile(QStringLiteral("hours"), QStringLiteral("schedule"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Hours")),
                 formatHoursMinutes(summary.minutes, texts)),
        statTile(QStringLiteral("entries"), QStringLiteral("list"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Entries")),
                 QString::number(summary.entryCount)),
        statTile(QStringLiteral("quotes"), QStringLiteral("request_quote"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "Quotes")),
                 QString::number(offerRows.size())),
        statTile(QStringLiteral("sheets"), QStringLiteral("square_foot"),
                 texts.text(QT_TRANSLATE_NOOP("Texts", "m² calculator")),
                 QString::number(sheetRows.size())),
    };

    // The newest entries of all time, not only of this month.
    QList<WorkEntry> newest = entries.valueOrNone().value_or(QList<WorkEntry>{});
    // Sorts a local copy by date, latest first. Being stable, it keeps entries of the same day in
    // the source's order, so they do not swap places between refreshes.
    std::stable_sort(newest.begin(), newest.end(),
                     [](const WorkEntry& a, const WorkEntry& b) { return a.date > b.date; });
    m_recentEntries.clear();
    // `mid` stops at the end of the list, so two entries give two rows and none give none.
    for (const WorkEntry& entry : newest.mid(0, latestCount))
        m_recentEntries.append(tileRow(formatShortDateFor(language, entry.date),
                                       entryWorkers(entry, texts),
                                       formatHoursMinutes(entry.totalMinutes(), texts)));

    m_latestQuotes.clear();
    // Nothing is sorted here: these are the first three in the order the source delivers them.
    for (const Offer& offer : offerRows.mid(0, latestCount)) {
        QString text = texts.text(QT_TRANSLATE_NOOP("Texts", "Quotes"));
        if (!offer.positions.isEmpty()) {
            const OfferPosition& first = offer.positions.first();
            // A quote is named after its first position: the title, or the description if the
            // title is blank. Without positions the general label set above remains.
            text = first.title.trimmed().isEmpty() ? first.description : first.title;
        }
        m_latestQuotes.append(tileRow(formatShortDateFor(language, offer.date), text,
                                      formatPriceFor(language, offer.total())));
    }

    m_latestSheets.clear();
    for (const MeasureSheet& sheet : sheetRows.mid(0, latestCount)) {
        // A name of spaces only counts as missing and gets the general label.
        const QString title = sheet.name.trimmed().isEmpty()
                                  ? texts.text(QT_TRANSLATE_NOOP("Texts", "m² calculator"))
                                  : sheet.name;
        // Four items with 12.5 in total give "4×" and "12.50 m²". `arg` with a plain %1 writes a
        // decimal point in every language.
        m_latestSheets.append(tileRow(QStringLiteral("%1×").arg(sheet.items.size()), title,
                                      QStringLiteral("%1 m²").arg(sheet.totalArea(), 0, 'f', 2)));
    }

    // If several sources fail, one error is shown, taken in the order entries, quotes, sheets. It
    // points into the locals above, so it is passed on before they go.
    const ErrorInfo* error = entries.hasError()  ? &entries.error()
                             : offers.hasError() ? &offers.error()
                             : sheets.hasError() ? &sheets.error()
                                                 : nullptr;
    // Loaded needs a value from all three sources, while a single one still loading is enough for
    // the loading state. The summaries are left out of both.
    m_status.set(entries.hasValue() && offers.hasValue() && sheets.hasValue(),
                 entries.isLoading() || offers.isLoading() || sheets.isLoading(), error);
    emit changed();
}

} // namespace ostrelo
