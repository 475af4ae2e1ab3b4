#pragma once

#include "core/data/photo_service.h"
#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/company/data/company_controller.h"
#include "features/company/domain/company.h"

#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

// The company panel of the administration: name, logo and the protocol e-mails. The name
// and the recipient are taken once, when the company first loads; later changes of the
// stored company never overwrite what is being typed.
class CompanyPanelViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString notificationEmail READ notificationEmail WRITE setNotificationEmail NOTIFY
                   notificationEmailChanged)
    // Taken as on while the company is not loaded; a switch being saved shows its new value.
    Q_PROPERTY(bool notificationsEnabled READ notificationsEnabled NOTIFY companyChanged)
    // The logo as an image URL; empty without one.
    Q_PROPERTY(QString logo READ logo NOTIFY companyChanged)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY companyChanged)
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    // While a logo is being picked and stored.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit CompanyPanelViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString notificationEmail() const { return m_notificationEmail; }
    void setNotificationEmail(const QString& email);
    bool notificationsEnabled() const;
    QString logo() const;
    bool hasLogo() const;
    bool hasCamera() const;
    bool busy() const { return m_busy; }

    // Stores the name as typed; "Saved" follows.
    Q_INVOKABLE void saveName();
    // Camera (0) or gallery (1): picks one image and stores it as the logo.
    Q_INVOKABLE void changeLogo(int source);
    Q_INVOKABLE void removeLogo();
    // Stores the recipient as typed with the mails on or off; "Saved" follows.
    Q_INVOKABLE void saveNotifications(bool enabled);

signals:
    void nameChanged();
    void notificationEmailChanged();
    void companyChanged();
    void busyChanged();
    void message(const QString& text);

private:
    void take();
    void setBusy(bool busy);
    QCoro::Task<void> report(QCoro::Task<bool> action);
    QCoro::Task<void> doSaveNotifications(QString email, bool enabled);
    QCoro::Task<void> doChangeLogo(int source);
    QCoro::Task<void> doRemoveLogo();

    SourceHandle<AsyncValue<Company>> m_company;
    ControllerHandle<CompanyController> m_controller;
    std::shared_ptr<PhotoService> m_photos;
    std::optional<Company> m_stored;
    // The protocol mails' new on/off value until the stored company shows it (or its save
    // failed).
    std::optional<bool> m_pendingNotifications;
    QString m_name;
    QString m_notificationEmail;
    bool m_taken = false;
    bool m_busy = false;
};

} // namespace ostrelo
