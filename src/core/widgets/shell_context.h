#pragma once

#include "core/reactive/registry.h"
#include "core/widgets/navigation.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace ostrelo {

// The role the shell names under the company (the rail's header).
enum class ShellRole { Worker, Foreman, Admin, Platform };

struct ShellPerson {
    QString fullName;
    ShellRole role = ShellRole::Worker;
};

// What the shell and the shared screen elements know of the application around them: the
// signed-in person, the company, whether a platform operator is looking into a company, the
// current location, the navigation offered to the person, and a way to go somewhere. The
// application implements it at start-up from its feature sources and its router, so the
// shared elements never depend on a feature or on the route table.
class ShellContext : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Nothing while nobody is signed in.
    virtual std::optional<ShellPerson> person() const = 0;
    // The company's name (may be empty) and logo bytes (empty without logo).
    virtual QString companyName() const = 0;
    virtual QByteArray companyLogo() const = 0;
    // The name of the company a platform operator is looking into; empty otherwise.
    virtual QString viewingCompany() const = 0;
    // The current location's path ("/plan/site/x").
    virtual QString path() const = 0;
    // The current location's path parameters and query items together.
    virtual QVariantMap params() const = 0;
    // A part that a higher layer adds to the current screen in its slot `slot` (the URL of a
    // QML component), or an empty URL: how a screen shows what only a feature above its own
    // knows (a customer's invoices on the customer's page).
    virtual QUrl part(const QString& slot) const {
        Q_UNUSED(slot);
        return {};
    }
    // The sections offered to the signed-in person, labels in the interface language.
    virtual QList<NavSection> sections() const = 0;
    // Goes to a named route with path parameters and query items.
    virtual void open(const QString& route, const QVariantMap& pathParams = {},
                      const QVariantMap& query = {}) = 0;

signals:
    void personChanged();
    void companyChanged();
    void viewingCompanyChanged();
    void locationChanged();
    void sectionsChanged();
};

// The application's shell context; the application provides it as an override at start-up
// (the recipe here fails, naming what is missing).
extern const SourceDef<std::shared_ptr<ShellContext>> shellContext;

} // namespace ostrelo
