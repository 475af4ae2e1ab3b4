#pragma once

#include <QString>

namespace ostrelo {

// When the monthly (and, where the service has it, weekly) employee report is mailed, and to
// whom. One per company.
struct ReportSchedule {
    bool enabled = false;
    int sendDay = 1;  // day of the month, 1–28
    int sendHour = 8; // hour of the day, 0–23
    QString recipient;
    bool weeklyEnabled = false;
    int weeklyDay = 1; // 1 = Monday … 7 = Sunday
    bool toForemen = false;

    // The schedule shown while none is stored: off, day 1 at 08:00, to `recipient`.
    static ReportSchedule defaults(const QString& recipient);
    // A copy with day, hour and weekday moved into their ranges.
    ReportSchedule bounded() const;

    friend bool operator==(const ReportSchedule&, const ReportSchedule&) = default;
};

// Whether the recipient can take the mail: after trimming, a local part, the at sign and a
// domain part with a dot, none of them holding a blank or a second at sign.
bool isReportRecipient(const QString& text);

// The language the report mail is written in for the interface language: English for "en",
// Albanian for "sq", German otherwise.
QString reportLanguage(const QString& interfaceLanguage);

} // namespace ostrelo
