#pragma once

#include "core/widgets/view_model.h"
#include "features/auth/domain/app_user.h"

#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// Which home the signed-in person gets: "console" for those who lead a team (foremen, and so
// company owners, and administrators), "hub" for workers; empty while nobody is signed in.
class HomeHubViewModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind NOTIFY kindChanged)
public:
    using ViewModel::ViewModel;
    void attach(Registry& registry) override;

    QString kind() const { return m_kind; }

signals:
    void kindChanged();

private:
    void refresh();

    SourceHandle<std::optional<AppUser>> m_user;
    QString m_kind;
};

} // namespace ostrelo
