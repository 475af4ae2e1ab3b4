#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ostrelo {

// How an invoice is printed: the letterhead style, the accent colour and the logo. Offers
// always print with the standard design.
struct DocumentDesign {
    Q_GADGET
    Q_PROPERTY(QString layout MEMBER layout CONSTANT)
    Q_PROPERTY(quint32 accent MEMBER accent CONSTANT)
    Q_PROPERTY(double logoSize MEMBER logoSize CONSTANT)
    Q_PROPERTY(bool showLogo MEMBER showLogo CONSTANT)
    Q_PROPERTY(bool showSender MEMBER showSender CONSTANT)

public:
    static constexpr quint32 standardAccent = 0xFF2454DA;
    static constexpr double minLogoSize = 28;
    static constexpr double maxLogoSize = 72;
    static constexpr double standardLogoSize = 46;

    QString layout = QStringLiteral("classic"); // "classic", "band" or "minimal"
    quint32 accent = standardAccent;            // 0xAARRGGBB
    double logoSize = standardLogoSize;         // points, 28 to 72
    bool showLogo = true;
    bool showSender = true;

    static DocumentDesign standard() { return DocumentDesign{}; }
    static const QStringList& layouts();

    DocumentDesign withLayout(QString value) const;
    DocumentDesign withAccent(quint32 value) const;
    DocumentDesign withLogoSize(double value) const;
    DocumentDesign withShowLogo(bool value) const;
    DocumentDesign withShowSender(bool value) const;

    // The stored form: an object with exactly the five keys (`accent` as an integer).
    QJsonObject toJson() const;
    // Lenient: anything that is not an object is the standard design; each key that is
    // missing or of the wrong kind takes its standard value; the logo size is clamped.
    static DocumentDesign fromJson(const QJsonValue& value);

    friend bool operator==(const DocumentDesign&, const DocumentDesign&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::DocumentDesign)
