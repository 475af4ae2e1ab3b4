#pragma once

#include "core/widgets/view_model.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace ostrelo {

class AppRouter;
class LocaleController;

// What the root view and the page loader show for the current location: the screen file of
// its route (the placeholder while a screen is being built, the not-found page for unknown
// locations), its title in the interface language, whether it sits inside the shell, and its
// parameters (path parameters and query items together; the path wins on equal names).
// Until the router has settled (the signed-in user is known) the root view shows no screen,
// so that a start never builds a screen only to leave it at once for the sign-in page.
class CurrentRoute : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(bool inShell READ inShell NOTIFY changed)
    Q_PROPERTY(QUrl screen READ screen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool settled READ settled NOTIFY changed)
public:
    explicit CurrentRoute(QObject* parent = nullptr);
    ~CurrentRoute() override;
    void attach(Registry& registry) override;

    QString name() const;
    bool found() const;
    bool inShell() const;
    QUrl screen() const;
    QString title() const;
    bool settled() const;

signals:
    void changed();

private:
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<LocaleController> m_locale;
};

// The resource URL of a screen file given relative to src/ in the route table.
QUrl screenUrl(const QString& screen);

} // namespace ostrelo
