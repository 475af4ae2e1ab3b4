#pragma once

#include "core/widgets/shell_context.h"
#include "core/widgets/view_model.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

class LeaveGuard;
class LocaleController;

// The shell around the screens: the sections for the signed-in person, the bottom bar of the
// phone layout, the company shown in the rail and top bar, and the viewing-company bar.
class ShellViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList sections READ sections NOTIFY navigationChanged)
    Q_PROPERTY(QVariantList bottomItems READ bottomItems NOTIFY navigationChanged)
    Q_PROPERTY(QVariantList moreSections READ moreSections NOTIFY navigationChanged)
    Q_PROPERTY(int bottomIndex READ bottomIndex NOTIFY navigationChanged)
    Q_PROPERTY(QString companyName READ companyName NOTIFY companyChanged)
    Q_PROPERTY(QString companyLogo READ companyLogo NOTIFY companyChanged)
    Q_PROPERTY(QString roleLabel READ roleLabel NOTIFY personChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY personChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY personChanged)
    Q_PROPERTY(QString userInitial READ userInitial NOTIFY personChanged)
    Q_PROPERTY(QString viewingCompany READ viewingCompany NOTIFY viewingCompanyChanged)
public:
    explicit ShellViewModel(QObject* parent = nullptr);
    ~ShellViewModel() override;
    void attach(Registry& registry) override;

    QVariantList sections() const;
    QVariantList bottomItems() const;
    QVariantList moreSections() const;
    int bottomIndex() const;
    // "Ostrelo" while the company's name is empty or unknown.
    QString companyName() const;
    // The logo as a data URL for an Image, empty without logo.
    QString companyLogo() const;
    QString roleLabel() const;
    bool signedIn() const { return person().has_value(); }
    QString userName() const;
    QString userInitial() const;
    QString viewingCompany() const;

    // Goes to the route, unless a screen's leave guard holds the navigation back.
    Q_INVOKABLE void open(const QString& route);

signals:
    void navigationChanged();
    void companyChanged();
    void personChanged();
    void viewingCompanyChanged();

private:
    std::optional<ShellPerson> person() const;
    QList<NavSection> currentSections() const;
    QString path() const;

    std::shared_ptr<ShellContext> m_context;
    std::shared_ptr<LocaleController> m_locale;
    std::shared_ptr<LeaveGuard> m_guard;
};

} // namespace ostrelo
