/*
 * Tests the logic behind the elements without placing any QML: the six boxes of the one-time code,
 * the periods used for filtering, the width limits and colours of the theme, and the texts for
 * account errors. Most cases are tables of input and expected result that run through one call.
 * Dates and languages are passed in as arguments, so those results do not depend on the day or the
 * system language. The theme test alone has to wait, because its colours change over time.
 */
#include "core/preferences/preference_controllers.h"
#include "core/theme/theme.h"
#include "core/utils/period.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/domain/auth_failure.h"
#include "features/auth/presentation/otp_model.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

class TestWidgetsLogic : public QObject {
    Q_OBJECT
private slots:
    void otpEdits_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("focus");
        // After an edit the focus goes to the box behind the last one filled, but not past box 5.
        QTest::newRow("digit moves on") << 2 << "7" << QStringList{"", "", "7", "", "", ""} << 3;
        // A character that is no digit is dropped, and the focus does not move.
        QTest::newRow("letter leaves the box empty")
            << 2 << "a" << QStringList{"", "", "", "", "", ""} << 2;
        QTest::newRow("last box keeps focus")
            << 5 << "9" << QStringList{"", "", "", "", "", "9"} << 5;
        // Blanks are skipped, so the eight characters fill exactly six boxes.
        QTest::newRow("paste with blanks fills in order")
            << 0 << "12 34 56" << QStringList{"1", "2", "3", "4", "5", "6"} << 5;
        // Only three boxes remain from box 3 on: 9, 8 and 7 are placed, 6 and 5 are dropped, and
        // the focus stays on the last box.
        QTest::newRow("paste runs up to the last box")
            << 3 << "98765" << QStringList{"", "", "", "9", "8", "7"} << 5;
        // Fills boxes 1 and 2 and leaves box 0 empty, so the focus moves to 3.
        QTest::newRow("paste into the middle")
            << 1 << "12" << QStringList{"", "1", "2", "", "", ""} << 3;
    }
    void otpEdits() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        QFETCH(int, focus);
        OtpModel otp;
        otp.setFocusIndex(box); // typing happens in the focused box
        otp.edit(box, typed);
        QCOMPARE(otp.boxes(), boxes);
        // The letter row expects the focus to stay at 2, which can only be told if it was put
        // there before the edit.
        QCOMPARE(otp.focusIndex(), focus);
    }

    void otpReportsAndCompletes() {
        OtpModel otp;
        QSignalSpy changed(&otp, &OtpModel::changed);
        QSignalSpy completed(&otp, &OtpModel::completed);
        for (int i = 0; i < 6; ++i)
            otp.edit(i, QString::number(i + 1));
        // One change for each digit, but a single completion, sent when the last box is filled and
        // carrying the joined code.
        QCOMPARE(changed.count(), 6);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(completed.first().first().toString(), QStringLiteral("123456"));
    }

    void otpBackspace() {
        OtpModel otp;
        otp.edit(0, "123");
        QCOMPARE(otp.focusIndex(), 3);
        // True means that the model has dealt with the key: it cleared the box before the empty
        // one and moved the focus there.
        QVERIFY(otp.backspace(3)); // empty fourth box clears the third
        QCOMPARE(otp.boxes(), (QStringList{"1", "2", "", "", "", ""}));
        QCOMPARE(otp.focusIndex(), 2);
        QVERIFY(!otp.backspace(1)); // box with a digit: the box handles the key itself
        // Box 0 still holds "1", so the key is again left to the box.
        QVERIFY(!otp.backspace(0));
        otp.clear();
        QCOMPARE(otp.value(), QString());
        QCOMPARE(otp.focusIndex(), 0);
    }

    void periods_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("contained");
        // Mid-January is used as today in every row, so that "last month" has to cross into the
        // previous year.
        const QDate jan(2027, 1, 15);
        // The period is the whole month and does not end today: the 31st counts although today is
        // the 15th.
        QTest::newRow("this month") << int(Period::ThisMonth) << QDate(2027, 1, 31) << jan << true;
        // The same month of another year is outside, so the year has to be compared as well.
        QTest::newRow("this month, other year")
            << int(Period::ThisMonth) << QDate(2026, 1, 31) << jan << false;
        QTest::newRow("last month in January is December")
            << int(Period::LastMonth) << QDate(2026, 12, 1) << jan << true;
        QTest::newRow("last month is not this month")
            << int(Period::LastMonth) << QDate(2027, 1, 1) << jan << false;
        QTest::newRow("quarter") << int(Period::ThisQuarter) << QDate(2027, 3, 31) << jan << true;
        // The quarter of January ends with March: the 31st is inside, 1 April is not.
        QTest::newRow("next quarter")
            << int(Period::ThisQuarter) << QDate(2027, 4, 1) << jan << false;
        QTest::newRow("year") << int(Period::ThisYear) << QDate(2027, 12, 31) << jan << true;
        QTest::newRow("all") << int(Period::All) << QDate(1999, 1, 1) << jan << true;
    }
    void periods() {
        QFETCH(int, period);
        QFETCH(QDate, date);
        QFETCH(QDate, today);
        QFETCH(bool, contained);
        QCOMPARE(periodContains(Period(period), date, today), contained);
    }

    void periodLabels() {
        const QDate jan(2027, 1, 15);
        // Both month labels carry the year, so December 2026 cannot be mistaken for a later
        // December. The quarter is only a word, without number or year.
        QCOMPARE(periodLabel(Period::ThisMonth, jan, "de"), QStringLiteral("Januar 2027"));
        QCOMPARE(periodLabel(Period::LastMonth, jan, "en"), QStringLiteral("December 2026"));
        QCOMPARE(periodLabel(Period::ThisQuarter, jan, "de"), QStringLiteral("Quartal"));
        QCOMPARE(periodLabel(Period::ThisYear, jan, "sq"), QStringLiteral("2027"));
        QCOMPARE(periodLabel(Period::All, jan, "en"), QStringLiteral("All"));
    }

    void widthClasses() {
        // 760 is the first width that is not compact and 900 the first that fits a table. Widths
        // from 760 to 899 are therefore neither.
        QVERIFY(Theme::isCompact(759));
        QVERIFY(!Theme::isCompact(760));
        QVERIFY(!Theme::fitsTable(899));
        QVERIFY(Theme::fitsTable(900));
    }

    void themeFollowsTheModeWithATransition() {
        auto store = std::make_shared<MemoryPreferenceStore>();
        auto mode =
            std::make_shared<ThemeModeController>(std::make_shared<PreferencesService>(store));
        Theme theme(mode);
        QVERIFY(!theme.isDark());
        // With nothing stored the theme starts light here, which gives the change to dark a known
        // starting colour.
        QCOMPARE(theme.surface(), QColor(0xF6F8FC));
        QSignalSpy colors(&theme, &Theme::colorsChanged);
        mode->setMode("dark");
        QVERIFY(theme.isDark()); // the mode applies at once; the colours follow over 200 ms
        QTRY_COMPARE(theme.surface(), QColor(0x0A1220));
        // More than one signal shows that the colours passed through steps in between and did not
        // jump.
        QVERIFY(colors.count() > 1);
        QCOMPARE(theme.primary(), QColor(0x6C93F5));
    }

    void authMessages_data() {
        QTest::addColumn<int>("failure"); // -1: not an account failure
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message");
        // An error that is not an account failure and AuthFailure::Unknown share the general text.
        QTest::newRow("other error") << -1 << "en"
                                     << "Something went wrong";
        QTest::newRow("unknown") << int(AuthFailure::Unknown) << "en"
                                 << "Something went wrong";
        QTest::newRow("credentials") << int(AuthFailure::InvalidCredentials) << "en"
                                     << "Wrong email or password";
        QTest::newRow("credentials de") << int(AuthFailure::InvalidCredentials) << "de"
                                        << "E-Mail oder Passwort falsch";
        QTest::newRow("expired sq") << int(AuthFailure::ExpiredCode) << "sq"
                                    << "Kodi ka skaduar";
        QTest::newRow("not allowed") << int(AuthFailure::NotAllowed) << "en"
                                     << "You cannot change your own account";
        QTest::newRow("offline")
            << int(AuthFailure::Offline) << "en"
            << "No connection to the server. Check your internet and try again.";
    }
    void authMessages() {
        QFETCH(int, failure);
        QFETCH(QString, language);
        QFETCH(QString, message);
        // A negative number builds an ordinary exception. Its own text "disk" must not show up in
        // the message.
        const ErrorInfo error = failure < 0 ? ErrorInfo::make(std::runtime_error("disk"))
                                            : ErrorInfo::make(AuthException(AuthFailure(failure)));
        QCOMPARE(authErrorMessage(error, Texts::forLanguage(language)), message);
    }
};

QTEST_MAIN(TestWidgetsLogic)
#include "tst_widgets_logic.moc"
