#pragma once

#include "core/preferences/preference_controllers.h"
#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/domain/app_user.h"
#include "features/company/domain/company.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The settings screen: the signed-in account with its role and company, which links and
// cards the viewer is offered, the getting-started guide's return, sign-out and deleting
// one's own account.
class SettingsViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(QString email READ email NOTIFY changed)
    // The first character of the full name in upper case, "?" without a name.
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    // "admin", "foreman" or "worker".
    Q_PROPERTY(QString role READ role NOTIFY changed)
    // The company's name while it is known, else empty.
    Q_PROPERTY(QString companyName READ companyName NOTIFY changed)
    Q_PROPERTY(QString foremanName READ foremanName NOTIFY changed)
    Q_PROPERTY(bool isAdmin READ isAdmin NOTIFY changed)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY changed)
    // The owner's "Set up your company", while the loaded company's setup is not done.
    Q_PROPERTY(bool showsCompanySetup READ showsCompanySetup NOTIFY changed)
    // Administrators and owners keep the report schedule.
    Q_PROPERTY(bool showsReportSchedule READ showsReportSchedule NOTIFY changed)
    // Team managers whose getting-started guide is hidden may bring it back.
    Q_PROPERTY(bool showsGuideAgain READ showsGuideAgain NOTIFY changed)
    // Everybody signed in but administrators.
    Q_PROPERTY(bool canDeleteAccount READ canDeleteAccount NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    explicit SettingsViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    bool signedIn() const { return viewer().has_value(); }
    QString fullName() const;
    QString email() const;
    QString initial() const;
    QString role() const;
    QString companyName() const;
    QString foremanName() const;
    bool isAdmin() const;
    bool isOwner() const;
    bool showsCompanySetup() const;
    bool showsReportSchedule() const;
    bool showsGuideAgain() const;
    bool canDeleteAccount() const;
    bool busy() const { return m_controller && m_controller->isBusy(); }

    // Shows the getting-started guide on the home page again.
    Q_INVOKABLE void showGuideAgain();
    Q_INVOKABLE void signOut();
    // Deletes the signed-in account (which signs out); a failure is told with `message`.
    Q_INVOKABLE void deleteAccount();

signals:
    void changed();
    void message(const QString& text);

private:
    std::optional<AppUser> viewer() const;
    QCoro::Task<void> doDelete();

    SourceHandle<std::optional<AppUser>> m_viewer;
    SourceHandle<AsyncValue<Company>> m_company;
    std::shared_ptr<GuideDismissed> m_guide;
    ControllerHandle<AuthController> m_controller;
};

} // namespace ostrelo
