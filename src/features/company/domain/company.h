#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

namespace ostrelo {

// The company profile: what every letterhead shows and whether setup is done.
struct Company {
    QString name;
    QString street;
    QString postalCode;
    QString city;
    QString country;
    QString email;
    QString phone;
    QString website;
    QString vatId;
    QString taxNumber;
    QString iban;
    QString bic;
    QString bankName;
    QString invoiceFooter;
    QString invoicePrefix;
    bool isSmallBusiness = false;
    // Invoices are sent as e-invoices: Factur-X / ZUGFeRD, the PDF with the EN 16931 XML inside.
    bool sendsEInvoices = false;
    bool setupDone = false;
    QString industry;
    QString teamSize;
    QString accentColor;
    std::optional<QByteArray> logo;
    std::optional<QString> logoPath;
    QString notificationEmail;
    bool notificationsEnabled = true;

    // The company of nobody: every text empty, no logo, notifications on.
    static Company empty() { return Company{}; }

    bool hasLogo() const { return logo && !logo->isEmpty(); }
    // Street; postcode and city; country — each trimmed, only when not empty.
    QStringList addressLines() const;
    // Where copies of sent documents go: the notification address, else the company e-mail,
    // whichever (trimmed) contains "@"; else empty.
    QString copyAddress() const;

    // A copy with a new logo (the storage path is kept), or without any logo.
    Company withLogo(QByteArray bytes) const;
    Company withoutLogo() const;

    friend bool operator==(const Company&, const Company&) = default;
};

} // namespace ostrelo

Q_DECLARE_METATYPE(ostrelo::Company)
