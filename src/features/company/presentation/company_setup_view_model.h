#pragma once

#include "core/data/photo_service.h"
#include "core/reactive/async_value.h"
#include "core/widgets/view_model.h"
#include "features/company/data/company_controller.h"
#include "features/company/domain/company.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace ostrelo {

// The company setup: trade, team size, name with logo and colour, and a summary. The
// choices change a draft taken once from the stored company; only the logo is stored at once.
// Finishing (also "Do this later") stores the profile with the setup marked done.
class CompanySetupViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(int steps READ steps CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString industry READ industry NOTIFY changed)
    Q_PROPERTY(QString teamSize READ teamSize NOTIFY changed)
    Q_PROPERTY(QString accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(QString logo READ logo NOTIFY changed)
    Q_PROPERTY(QString summaryName READ summaryName NOTIFY changed)
    Q_PROPERTY(QString summaryLine READ summaryLine NOTIFY changed)
    Q_PROPERTY(QVariantList trades READ trades NOTIFY changed)
    Q_PROPERTY(QVariantList teamSizes READ teamSizes NOTIFY changed)
    Q_PROPERTY(QStringList accentColors READ accentColors CONSTANT)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY changed)
public:
    explicit CompanySetupViewModel(QObject* parent = nullptr)
        : ViewModel(parent) {}
    void attach(Registry& registry) override;

    bool ready() const { return m_draft.has_value(); }
    int step() const { return m_step; }
    int steps() const { return 4; }
    bool busy() const { return m_busy; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString industry() const { return m_draft ? m_draft->industry : QString(); }
    QString teamSize() const { return m_draft ? m_draft->teamSize : QString(); }
    QString accentColor() const { return m_draft ? m_draft->accentColor : QString(); }
    QString logo() const;
    // The typed name, or the stored one while nothing is typed.
    QString summaryName() const;
    // The trade and the team size that were chosen, joined by " · ".
    QString summaryLine() const;
    QVariantList trades() const;
    QVariantList teamSizes() const;
    QStringList accentColors() const;
    bool hasCamera() const { return m_photos && m_photos->hasCamera(); }

    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void chooseIndustry(const QString& label);
    Q_INVOKABLE void chooseTeamSize(const QString& label);
    Q_INVOKABLE void chooseAccent(const QString& color);
    // Camera (0) or gallery (1); the logo is stored at once.
    Q_INVOKABLE void uploadLogo(int source);
    // Stores the profile; "later" keeps the stored name.
    Q_INVOKABLE void finish(bool later);

    std::optional<Company> draft() const { return m_draft; }

signals:
    void changed();
    void finished();
    void message(const QString& text);

private:
    void take();
    void setBusy(bool busy);
    QCoro::Task<void> doFinish(Company company);
    QCoro::Task<void> doUpload(int source);

    SourceHandle<AsyncValue<Company>> m_company;
    ControllerHandle<CompanyController> m_controller;
    std::shared_ptr<PhotoService> m_photos;
    std::optional<Company> m_stored;
    std::optional<Company> m_draft;
    QString m_name;
    int m_step = 0;
    bool m_busy = false;
};

} // namespace ostrelo
