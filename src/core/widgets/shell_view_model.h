#pragma once

#include "core/reactive/async_value.h"
#include "core/widgets/navigation.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/company/domain/company.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

class AppRouter;
class LocaleController;

// The shell around the screens: the sections for the signed-in user, the bottom bar of the
// phone layout, the company shown in the rail and top bar, and the viewing-company bar.
class ShellViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)
    Q_PROPERTY(QVariantList bottomItems READ bottomItems NOTIFY changed)
    Q_PROPERTY(QVariantList moreSections READ moreSections NOTIFY changed)
    Q_PROPERTY(int bottomIndex READ bottomIndex NOTIFY changed)
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(QString companyLogo READ companyLogo NOTIFY changed)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString userName READ userName NOTIFY changed)
    Q_PROPERTY(QString userInitial READ userInitial NOTIFY changed)
    Q_PROPERTY(QString viewingCompany READ viewingCompany NOTIFY changed)
public:
    explicit ShellViewModel(QObject* parent = nullptr);
    ~ShellViewModel() override;
    void attach(Registry& registry) override;

    QVariantList sections() const;
    QVariantList bottomItems() const;
    QVariantList moreSections() const;
    int bottomIndex() const;
    QString companyName() const;
    // The logo as a data URL for an Image, empty without logo.
    QString companyLogo() const;
    QString roleLabel() const;
    bool signedIn() const { return user().has_value(); }
    QString userName() const;
    QString userInitial() const;
    QString viewingCompany() const;

    Q_INVOKABLE void open(const QString& route);

signals:
    void changed();

private:
    std::optional<AppUser> user() const;
    QList<NavSection> currentSections() const;
    QString path() const;

    struct Handles;
    std::unique_ptr<Handles> m_handles;
};

} // namespace ostrelo
