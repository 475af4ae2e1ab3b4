#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

namespace ostrelo {

// A building site in one calendar month; the same place worked on in two months is two sites.
struct Site {
    QString id;
    QString name; // trimmed; compared without regard to case and surrounding blanks
    int year = 0;
    int month = 0; // 1..12

    // Same id, year and month; only the name changes.
    Site copyWith(const QString& newName) const { return Site{id, newName, year, month}; }

    // Sites are the same site when their ids are equal.
    friend bool operator==(const Site& a, const Site& b) { return a.id == b.id; }
};

// Whether two site names name the same site: equal after trimming, ignoring case.
bool sameSiteName(const QString& a, const QString& b);

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Site)
