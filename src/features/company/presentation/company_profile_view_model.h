#pragma once

#include "core/data/photo_service.h"
#include "core/reactive/async_value.h"
#include "core/widgets/async_status.h"
#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"
#include "features/company/data/company_controller.h"
#include "features/company/domain/company.h"

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The company profile screen. The fields are filled once, from the first company the stream
// yields; later changes of the stored profile (a new logo, another device's save) never
// overwrite what is being typed. "Save" checks the fields and stores the profile with the
// typed texts, trimmed; the logo is stored at once.
class CompanyProfileViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AsyncStatus* status READ status CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    Q_PROPERTY(bool hasLogo READ hasLogo NOTIFY changed)
    Q_PROPERTY(bool smallBusiness READ smallBusiness WRITE setSmallBusiness NOTIFY changed)
    Q_PROPERTY(bool sendsEInvoices READ sendsEInvoices WRITE setSendsEInvoices NOTIFY changed)
    Q_PROPERTY(QVariantMap errors READ errors NOTIFY changed)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
    // Only administrators and the company's owners change the profile; others read it.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
public:
    explicit CompanyProfileViewModel(QObject* parent = nullptr);
    void attach(Registry& registry) override;

    AsyncStatus* status() const { return m_status; }
    bool ready() const { return m_draft.has_value(); }
    bool busy() const { return m_busy; }
    QString logo() const;
    bool hasLogo() const { return m_stored && m_stored->hasLogo(); }
    bool smallBusiness() const { return m_draft && m_draft->isSmallBusiness; }
    void setSmallBusiness(bool on);
    bool sendsEInvoices() const { return m_draft && m_draft->sendsEInvoices; }
    void setSendsEInvoices(bool on);
    // The message under each field that does not pass its check, by field name.
    QVariantMap errors() const { return m_errors; }
    bool hasCamera() const;
    bool canEdit() const;

    // The typed text of a field ("name", "street", "iban", …).
    Q_INVOKABLE QString field(const QString& name) const;
    Q_INVOKABLE void setField(const QString& name, const QString& value);
    Q_INVOKABLE void save();
    // Camera (0) or gallery (1).
    Q_INVOKABLE void uploadLogo(int source);
    Q_INVOKABLE void removeLogo();

    std::optional<Company> draft() const { return m_draft; }

signals:
    void changed();
    void message(const QString& text);

private:
    void take();
    // The messages of the fields that do not pass, for the draft as typed.
    QVariantMap check() const;
    QCoro::Task<void> doSave(Company company);
    QCoro::Task<void> doUpload(int source);
    QCoro::Task<void> doRemoveLogo();
    void setBusy(bool busy);

    AsyncStatus* m_status;
    SourceHandle<AsyncValue<Company>> m_company;
    SourceHandle<std::optional<AppUser>> m_viewer;
    ControllerHandle<CompanyController> m_controller;
    std::shared_ptr<PhotoService> m_photos;
    std::optional<Company> m_stored;
    std::optional<Company> m_draft;
    QVariantMap m_errors;
    bool m_busy = false;
};

} // namespace ostrelo
