#include "core/utils/formatting.h"

#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/reactive/error_info.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unicode/datefmt.h>
#include <unicode/decimfmt.h>
#include <unicode/dtptngen.h>
#include <unicode/numfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/ures.h>

namespace ostrelo {

namespace {

QString fromIcu(const icu::UnicodeString& s) {
    // Both types hold UTF-16, so the units are copied without conversion. The length must be
    // passed because getBuffer() does not promise a terminating null.
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// U_FAILURE is true for errors only. Warnings, such as the one for a fallback to another locale,
// pass here, which is why loadFormattingData tests for them itself.
void check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw Failure(QStringLiteral("ICU: %1 failed (%2)")
                          .arg(QLatin1String(what), QLatin1String(u_errorName(status))));
}

// The formatters of one language, built once per thread (ICU formatters are not shared
// across threads).
struct LanguageFormats {
    explicit LanguageFormats(const QString& language)
        : locale(language.toLatin1().constData()) {
        // One status serves several steps. ICU calls do nothing once it holds a failure, so each
        // step is checked at once, while the message can still name the step that failed.
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> generator(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        check(status, "pattern generator");
        // Numeric dates and month titles differ between languages in order and punctuation, so
        // they go through a skeleton. The weekday names below are a single field, for which a
        // fixed pattern is enough.
        shortDate = fromSkeleton(*generator, u"yMd");
        monthYear = fromSkeleton(*generator, u"yMMMM");
        weekday = fromPattern(u"EEEE");
        weekdayShort = fromPattern(u"E");

        std::unique_ptr<icu::NumberFormat> number(
            icu::NumberFormat::createCurrencyInstance(locale, status));
        check(status, "currency format");
        // The currency is the euro in every language. The locale decides only where the sign
        // stands and which separators are used.
        number->setCurrency(u"EUR", status);
        check(status, "currency");
        number->setMinimumFractionDigits(2);
        number->setMaximumFractionDigits(2);
        // ICU's default rounds a half to the even neighbour and would write 0.125 as 0.12. With
        // this mode it becomes 0.13, and -0.125 becomes -0.13.
        number->setRoundingMode(icu::NumberFormat::kRoundHalfUp); // half away from zero
        price = std::move(number);

        decimal.reset(icu::NumberFormat::createInstance(locale, status));
        check(status, "decimal format");
        // No minimum is set here, unlike for prices, so no zeros are added: 2 stays "2", while
        // 0.0625 is rounded to three decimals as 0.063.
        decimal->setMaximumFractionDigits(3);
        decimal->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    }

    // The skeleton only names the wanted fields. The generator returns the locale's own pattern
    // for them, with its order and separators, and fromPattern makes the formatter from it.
    std::unique_ptr<icu::SimpleDateFormat> fromSkeleton(icu::DateTimePatternGenerator& generator,
                                                        const char16_t* skeleton) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::UnicodeString pattern = generator.getBestPattern(skeleton, status);
        check(status, "best pattern");
        return fromPattern(pattern);
    }
    std::unique_ptr<icu::SimpleDateFormat> fromPattern(const icu::UnicodeString& pattern) {
        UErrorCode status = U_ZERO_ERROR;
        auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
        check(status, "date format");
        // Dates are calendar dates: format them at noon UTC so no zone shifts the day.
        format->adoptTimeZone(icu::TimeZone::createTimeZone(u"UTC"));
        return format;
    }

    QString formatDate(const icu::SimpleDateFormat& format, QDate date) const {
        // Noon is taken in UTC, the zone set in fromPattern. The two must stay the same, or the
        // printed day could differ from `date`.
        const UDate instant = double(QDateTime(date, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
        icu::UnicodeString out;
        format.format(instant, out);
        return fromIcu(out);
    }

    // Set in the initialiser list because fromPattern reads it while the constructor's body runs.
    icu::Locale locale;
    std::unique_ptr<icu::SimpleDateFormat> shortDate, monthYear, weekday, weekdayShort;
    std::unique_ptr<icu::NumberFormat> price;
    std::unique_ptr<icu::NumberFormat> decimal;
};

// The reference stays valid until the calling thread ends, since entries are never removed. It
// must not be handed to another thread.
const LanguageFormats& formatsFor(const QString& language) {
    thread_local std::map<QString, std::unique_ptr<LanguageFormats>> cache;
    // The code is mapped before the lookup, so all unsupported codes share the default language's
    // entry instead of building one each.
    const QString code = supportedLanguageOrDefault(language);
    auto& entry = cache[code];
    // If the constructor throws, the entry stays null and the next call tries again.
    if (!entry)
        entry = std::make_unique<LanguageFormats>(code);
    return *entry;
}

} // namespace

QString formatShortDateFor(const QString& language, QDate date) {
    const auto& f = formatsFor(language);
    return f.formatDate(*f.shortDate, date);
}

QString monthYearLabelFor(const QString& language, int year, int month) {
    const auto& f = formatsFor(language);
    // The day only completes the date; the format shows month and year.
    return f.formatDate(*f.monthYear, QDate(year, month, 1));
}

QString weekdayNameFor(const QString& language, QDate date) {
    const auto& f = formatsFor(language);
    return f.formatDate(*f.weekday, date);
}

QStringList weekdayInitialsFor(const QString& language) {
    const auto& f = formatsFor(language);
    // 4 January 2027 is a Monday. Adding 0 to 6 days therefore gives Monday to Sunday, whatever
    // day the locale itself starts a week with.
    const QDate monday(2027, 1, 4);
    QStringList names;
    for (int i = 0; i < 7; ++i)
        names << f.formatDate(*f.weekdayShort, monday.addDays(i));
    return names;
}

QString formatPriceFor(const QString& language, double amount) {
    icu::UnicodeString out;
    formatsFor(language).price->format(amount, out);
    return fromIcu(out);
}

QString formatDecimalFor(const QString& language, double value) {
    icu::UnicodeString out;
    formatsFor(language).decimal->format(value, out);
    return fromIcu(out);
}

QString formatShortDate(QDate date) {
    return formatShortDateFor(currentLanguage(), date);
}
QString monthYearLabel(int year, int month) {
    return monthYearLabelFor(currentLanguage(), year, month);
}
QString weekdayName(QDate date) {
    return weekdayNameFor(currentLanguage(), date);
}
QStringList weekdayInitials() {
    return weekdayInitialsFor(currentLanguage());
}
QString formatPrice(double amount) {
    return formatPriceFor(currentLanguage(), amount);
}

// "1 234,50" becomes "1234.50" and gives 1234.5. Since 0 also stands for unreadable text, a caller
// cannot tell it from a typed zero.
double parsePrice(const QString& text) {
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    // A plain decimal number: optional sign, digits with at most one point, optional exponent.
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    if (!number.match(cleaned).hasMatch())
        return 0;
    bool ok = false;
    const double value = cleaned.toDouble(&ok);
    // Text that fits the pattern can still exceed a double: "1e999" ends here as 0.
    return ok && std::isfinite(value) ? value : 0;
}

QString formatHoursMinutes(int minutes, const Texts& texts) {
    const int hours = minutes / 60;              // truncated toward zero
    const int rest = ((minutes % 60) + 60) % 60; // always 0..59
    const QString hoursPart = texts.text(QT_TRANSLATE_NOOP("Texts", "%1h")).arg(hours);
    // Whole hours leave out the minutes: 120 gives only the hours part with 2, while 450 gives 7
    // and 30.
    if (rest == 0)
        return hoursPart;
    return hoursPart + QLatin1Char(' ') + texts.text(QT_TRANSLATE_NOOP("Texts", "%1min")).arg(rest);
}

// 510 gives "08:30", and 1500 gives "01:00", as hour 25 wraps to 1.
QString asClockTime(int minutes) {
    const int hour = (((minutes / 60) % 24) + 24) % 24;
    const int minute = ((minutes % 60) + 60) % 60;
    return QStringLiteral("%1:%2")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'));
}

std::optional<int> parseClockTime(const QString& text) {
    const QString trimmed = text.trimmed();
    QString hours;
    QString minutes;
    // Splits at the first separator only. In "8:30:15" the minutes become "30:15", which the digit
    // check below rejects, as it does the empty minutes of "8h".
    const qsizetype separator = trimmed.indexOf(QRegularExpression(QStringLiteral("[:.h]")));
    if (separator >= 0) {
        hours = trimmed.left(separator);
        minutes = trimmed.mid(separator + 1);
    } else if (trimmed.size() <= 2) {
        hours = trimmed;
        minutes = QStringLiteral("0");
    } else {
        // Without a separator the last two characters are the minutes: "830" splits into 8 and 30,
        // "0830" into 08 and 30. "12345" leaves "123" as hours and is rejected.
        hours = trimmed.left(trimmed.size() - 2);
        minutes = trimmed.right(2);
    }
    static const QRegularExpression digits(QStringLiteral("^\\d{1,2}$"));
    // Each part must be one or two digits, so toInt() below cannot fail and no sign gets through.
    // That is why only the upper limits are tested afterwards.
    if (!digits.match(hours).hasMatch() || !digits.match(minutes).hasMatch())
        return std::nullopt;
    const int hour = hours.toInt();
    const int minute = minutes.toInt();
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

void loadFormattingData() {
    for (const QString& language : supportedLanguages()) {
        // A language ICU does not have would silently fall back to the root locale. The
        // formatters themselves are made on first use: a start needs at most one language.
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray code = language.toLatin1();
        // ures_open() reports success even when it falls back to another locale and tells so only
        // by a warning, hence the two extra comparisons.
        icu::LocalUResourceBundlePointer bundle(ures_open(nullptr, code.constData(), &status));
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING ||
            status == U_USING_FALLBACK_WARNING)
            throw Failure(QStringLiteral("ICU has no locale data for '%1'").arg(language));
    }
}

} // namespace ostrelo
