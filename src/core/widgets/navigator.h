#pragma once

#include "core/widgets/leave_guard.h"
#include "core/widgets/shell_context.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// Navigation for screens and shared elements in QML: the current path and parameters, going
// to a named route through the application's shell context, and the leave guard of screens
// with unsaved work (see LeaveGuard): while one is engaged, open() asks its owner first.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(QVariantMap params READ params NOTIFY pathChanged)
    Q_PROPERTY(bool guarded READ guarded NOTIFY guardedChanged)
public:
    Navigator(std::shared_ptr<ShellContext> context, std::shared_ptr<LeaveGuard> guard,
              QObject* parent = nullptr);
    static Navigator* create(QQmlEngine* engine, QJSEngine*);

    QString path() const { return m_context->path(); }
    // Path parameters and query items of the current location.
    QVariantMap params() const { return m_context->params(); }
    bool guarded() const { return m_guard->isEngaged(); }

    Q_INVOKABLE void open(const QString& route, const QVariantMap& pathParams = {},
                          const QVariantMap& query = {});

    // The leave guard, for screens: engage while dirty, release when clean; answer
    // leaveRequested with proceed() or stay().
    // The component a higher layer adds to the current screen in `slot`; empty when none.
    Q_INVOKABLE QUrl part(const QString& slot) const;
    Q_INVOKABLE void engageGuard(QObject* owner) { m_guard->engage(owner); }
    Q_INVOKABLE void releaseGuard(QObject* owner) { m_guard->release(owner); }
    Q_INVOKABLE void proceed() { m_guard->proceed(); }
    Q_INVOKABLE void stay() { m_guard->stay(); }

signals:
    void pathChanged();
    void guardedChanged();
    void leaveRequested(QObject* owner);

private:
    std::shared_ptr<ShellContext> m_context;
    std::shared_ptr<LeaveGuard> m_guard;
};

} // namespace ostrelo
