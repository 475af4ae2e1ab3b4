/*
 * Derives the address block, the copy address and logo variants from a Company without changing
 * it.
 */
#include "features/company/domain/company.h"

namespace ostrelo {

QStringList Company::addressLines() const {
    QStringList lines;
    const auto add = [&lines](const QString& line) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    };
    add(street);
    // The joined line is trimmed again in add: postcode "71634" without a city gives "71634", and
    // with both missing only the space remains, so the line is dropped.
    add(postalCode.trimmed() + QLatin1Char(' ') + city.trimmed());
    add(country);
    return lines;
}

QString Company::copyAddress() const {
    for (const QString& candidate : {notificationEmail, email}) {
        const QString trimmed = candidate.trimmed();
        if (trimmed.contains(QLatin1Char('@')))
            return trimmed;
    }
    return {};
}

Company Company::withLogo(QByteArray bytes) const {
    Company copy = *this;
    copy.logo = std::move(bytes);
    return copy;
}

Company Company::withoutLogo() const {
    Company copy = *this;
    copy.logo.reset();
    copy.logoPath.reset();
    return copy;
}

} // namespace ostrelo
