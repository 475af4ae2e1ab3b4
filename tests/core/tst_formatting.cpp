/*
 * Checks the texts that users read and type: dates, month and weekday names, prices, durations,
 * clock times and the messages of the input validators, in German, English and Albanian. Each
 * table of rows feeds the test function of the same name, which passes the language explicitly.
 * Only the last test uses the variants that follow the current language, so the others do not
 * depend on that shared setting. The formatting data is loaded once, before the first row runs.
 */
#include "core/l10n/language.h"
#include "core/l10n/texts.h"
#include "core/utils/formatting.h"
#include "core/utils/validators.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;

namespace {
// The money formats use no-break spaces (U+00A0) between groups and before the sign.
QString nb(QString text) {
    // An underscore marks the place because a no-break space looks like a plain blank in the
    // source. nb("1_234,50_€") gets one after the 1 and one before the euro sign.
    return text.replace(QLatin1Char('_'), QChar(0x00A0));
}
} // namespace

class TestFormatting : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once before the other tests.
    void initTestCase() { loadFormattingData(); }

    void shortDate_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("expected");
        // Days and months carry no leading zero: 4 January is "4.1.2027" in German and, with the
        // month first, "1/4/2027" in English.
        QTest::newRow("de") << "de" << QDate(2027, 1, 4) << "4.1.2027";
        QTest::newRow("en") << "en" << QDate(2027, 1, 4) << "1/4/2027";
        QTest::newRow("sq") << "sq" << QDate(2027, 1, 4) << "4.1.2027";
        QTest::newRow("de two digits") << "de" << QDate(2027, 12, 31) << "31.12.2027";
        QTest::newRow("en two digits") << "en" << QDate(2027, 12, 31) << "12/31/2027";
        QTest::newRow("other locale is German") << "fr" << QDate(2027, 1, 4) << "4.1.2027";
    }
    void shortDate() {
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QFETCH(QString, expected);
        QCOMPARE(formatShortDateFor(language, date), expected);
    }

    void monthYear_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("expected");
        // Months count from 1. Upper and lower case follow the language, so the Albanian names
        // start with a small letter.
        QTest::newRow("de") << "de" << 1 << "Januar 2027";
        QTest::newRow("en") << "en" << 1 << "January 2027";
        QTest::newRow("sq lower-case") << "sq" << 1 << "janar 2027";
        QTest::newRow("de March") << "de" << 3 << "März 2027";
        QTest::newRow("sq December") << "sq" << 12 << "dhjetor 2027";
    }
    void monthYear() {
        QFETCH(QString, language);
        QFETCH(int, month);
        QFETCH(QString, expected);
        QCOMPARE(monthYearLabelFor(language, 2027, month), expected);
    }

    void weekdays_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("monday");
        QTest::addColumn<QString>("firstInitial");
        QTest::addColumn<QString>("lastInitial");
        // The German short names end with a point, the English and Albanian ones do not.
        QTest::newRow("de") << "de"
                            << "Montag"
                            << "Mo."
                            << "So.";
        QTest::newRow("en") << "en"
                            << "Monday"
                            << "Mon"
                            << "Sun";
        QTest::newRow("sq") << "sq"
                            << "e hënë"
                            << "Hën"
                            << "Die";
    }
    void weekdays() {
        QFETCH(QString, language);
        QFETCH(QString, monday);
        QFETCH(QString, firstInitial);
        QFETCH(QString, lastInitial);
        // 4 January 2027 is a Monday and the 11th is the Monday after it, so the name must depend
        // on the weekday and not on the date.
        QCOMPARE(weekdayNameFor(language, QDate(2027, 1, 4)), monday);
        QCOMPARE(weekdayNameFor(language, QDate(2027, 1, 11)), monday);
        const QStringList initials = weekdayInitialsFor(language);
        QCOMPARE(initials.size(), 7);
        // This holds for English too, so Sunday is the last entry in all three languages.
        QCOMPARE(initials.first(), firstInitial); // always Monday first
        QCOMPARE(initials.last(), lastInitial);
    }

    void price_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // German groups with points, English with commas and Albanian with no-break spaces.
        // English puts the euro sign in front, and a minus goes before it: "-€1,234.50".
        QTest::newRow("de") << "de" << 1234.5 << nb("1.234,50_€");
        QTest::newRow("en") << "en" << 1234.5 << "€1,234.50";
        QTest::newRow("sq") << "sq" << 1234.5 << nb("1_234,50_€");
        QTest::newRow("de negative") << "de" << -1234.5 << nb("-1.234,50_€");
        QTest::newRow("en negative") << "en" << -1234.5 << "-€1,234.50";
        QTest::newRow("sq negative") << "sq" << -1234.5 << nb("-1_234,50_€");
        QTest::newRow("de zero") << "de" << 0.0 << nb("0,00_€");
        QTest::newRow("en millions") << "en" << 1234567.891 << "€1,234,567.89";
        QTest::newRow("sq small") << "sq" << 12.3 << nb("12,30_€");
        QTest::newRow("half rounds up") << "de" << 0.005 << nb("0,01_€");
        // As a double, 2.675 is slightly less than its decimal text, so rounding the binary value
        // would give 2.67. Expecting 2.68 means the decimal digits decide.
        QTest::newRow("half of 2.675 rounds up") << "en" << 2.675 << "€2.68";
        // -0.125 is exact in binary and so a true half. Rounding half to even would give -0.12;
        // away from zero gives -0.13.
        QTest::newRow("negative half rounds away from zero") << "en" << -0.125 << "-€0.13";
    }
    void price() {
        QFETCH(QString, language);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(formatPriceFor(language, amount), expected);
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // Comma and point are both accepted as the decimal mark, and blanks may group the digits.
        // Text that cannot be read as a whole gives 0.0, the same result as an empty field.
        QTest::newRow("comma decimal") << "1234,50" << 1234.5;
        QTest::newRow("point decimal") << "1234.5" << 1234.5;
        QTest::newRow("blanks removed") << "12 345,6" << 12345.6;
        // With a point and a comma together there are two decimal marks, so the text is not read
        // as 1234.5 but refused.
        QTest::newRow("grouping points are not removed") << "1.234,50" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("no digits") << "abc" << 0.0;
        QTest::newRow("negative") << "-3,5" << -3.5;
        QTest::newRow("currency sign is not a number") << "12 €" << 0.0;
        QTest::newRow("not a number text") << "NaN" << 0.0;
        QTest::newRow("infinity text") << "Infinity" << 0.0;
        // The largest double is about 1.8e308, so 1e400 has no finite value. Like NaN and infinity
        // it counts as unreadable.
        QTest::newRow("overflow") << "1e400" << 0.0;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE allows doubles a small relative difference, but an expected 0.0 has to be met
        // exactly.
        QCOMPARE(parsePrice(text), expected);
    }

    void hoursMinutes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        // The columns are minutes, English, German and Albanian. 450 is 7 * 60 + 30; 480 drops the
        // minutes because none remain, while 59 keeps its zero hours. Hours do not wrap at a day:
        // 6001 gives 100 hours and 1 minute.
        const QList<std::tuple<int, QString, QString, QString>> rows{
            {0, "0h", "0 Std.", "0 orë"},   {450, "7h 30min", "7 Std. 30 Min.", "7 orë 30 min"},
            {480, "8h", "8 Std.", "8 orë"}, {59, "0h 59min", "0 Std. 59 Min.", "0 orë 59 min"},
            {60, "1h", "1 Std.", "1 orë"},  {6001, "100h 1min", "100 Std. 1 Min.", "100 orë 1 min"},
        };
        for (const auto& [minutes, en, de, sq] : rows) {
            // Each tuple becomes three rows, named after language and minutes, such as "de 450".
            QTest::addRow("en %d", minutes) << "en" << minutes << en;
            QTest::addRow("de %d", minutes) << "de" << minutes << de;
            QTest::addRow("sq %d", minutes) << "sq" << minutes << sq;
        }
    }
    void hoursMinutes() {
        QFETCH(QString, language);
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        QCOMPARE(formatHoursMinutes(minutes, Texts::forLanguage(language)), expected);
    }

    void clockTime_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        // Minutes count from midnight: 990 is 16 * 60 + 30. A full day of 1440 starts again at
        // 00:00, and both parts are padded to two digits, so 65 reads "01:05".
        QTest::newRow("afternoon") << 990 << "16:30";
        QTest::newRow("midnight") << 0 << "00:00";
        QTest::newRow("end of day wraps") << 1440 << "00:00";
        QTest::newRow("padded") << 65 << "01:05";
        QTest::newRow("last minute") << 1439 << "23:59";
    }
    void clockTime() {
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        QCOMPARE(asClockTime(minutes), expected);
    }

    void validators_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected"); // empty: valid
        // The fields are check, input and the English, German and Albanian messages. Outer blanks
        // are ignored for required and email, so a blank text counts as missing there. A password
        // is taken as typed: six blanks pass, while the five letters of "abcde" are too short. An
        // email needs exactly one @, a point in its domain and no blank inside.
        const QList<std::tuple<QString, QString, QString, QString, QString>> rows{
            {"required", QString(), "Required", "Pflichtfeld", "E detyrueshme"},
            {"required", "   ", "Required", "Pflichtfeld", "E detyrueshme"},
            {"required", " x ", "", "", ""},
            {"email", QString(), "Required", "Pflichtfeld", "E detyrueshme"},
            {"email", "  ", "Required", "Pflichtfeld", "E detyrueshme"},
            {"email", "  anna@firma.de  ", "", "", ""},
            {"email", "anna@firma", "Enter a valid email", "Gültige E-Mail eingeben",
             "Shkruani një email të vlefshëm"},
            {"email", "an na@firma.de", "Enter a valid email", "Gültige E-Mail eingeben",
             "Shkruani një email të vlefshëm"},
            {"email", "anna@@firma.de", "Enter a valid email", "Gültige E-Mail eingeben",
             "Shkruani një email të vlefshëm"},
            {"password", QString(), "Required", "Pflichtfeld", "E detyrueshme"},
            {"password", "abcde", "At least 6 characters", "Mindestens 6 Zeichen",
             "Të paktën 6 karaktere"},
            {"password", "      ", "", "", ""},
            {"password", "abcdef", "", "", ""},
        };
        for (const auto& [check, input, en, de, sq] : rows) {
            // The quotes in the row name keep an empty input and one made of blanks apart in the
            // test output.
            QTest::addRow("en %s '%s'", qPrintable(check), qPrintable(input))
                << "en" << check << input << en;
            QTest::addRow("de %s '%s'", qPrintable(check), qPrintable(input))
                << "de" << check << input << de;
            QTest::addRow("sq %s '%s'", qPrintable(check), qPrintable(input))
                << "sq" << check << input << sq;
        }
    }
    void validators() {
        QFETCH(QString, language);
        QFETCH(QString, check);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const Validators v(Texts::forLanguage(language));
        // Any check other than the first two falls to password. No message means the input is
        // valid, which compares as the empty text.
        const auto message = check == "required" ? v.required(input)
                             : check == "email"  ? v.email(input)
                                                 : v.password(input);
        QCOMPARE(message.value_or(QString()), expected);
    }

    void screenVariantsFollowTheCurrentLanguage() {
        // The current language is shared state, so it is set anew before each group of
        // comparisons. The variants called here take no language argument and must pick up the
        // change at once.
        setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(formatShortDate(QDate(2027, 1, 4)), QStringLiteral("1/4/2027"));
        QCOMPARE(monthYearLabel(2027, 1), QStringLiteral("January 2027"));
        setCurrentLanguage(QStringLiteral("sq"));
        QCOMPARE(formatPrice(1234.5), nb("1_234,50_€"));
        // Compared with the explicit variant, whose wording the weekday test covers, so this line
        // only checks which language is chosen.
        QCOMPARE(weekdayName(QDate(2027, 1, 5)), weekdayNameFor("sq", QDate(2027, 1, 5)));
        QCOMPARE(weekdayInitials(), weekdayInitialsFor("sq"));
        setCurrentLanguage(QStringLiteral("xx")); // anything else is German
        QCOMPARE(monthYearLabel(2027, 1), QStringLiteral("Januar 2027"));
    }
};

QTEST_GUILESS_MAIN(TestFormatting)
#include "tst_formatting.moc"
