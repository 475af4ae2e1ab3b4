#pragma once

#include "core/widgets/shell_context.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;
class QJSEngine;

namespace ostrelo {

// Navigation for screens and shared elements in QML: the current path and going to a named
// route, through the application's shell context.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
public:
    explicit Navigator(std::shared_ptr<ShellContext> context, QObject* parent = nullptr);
    static Navigator* create(QQmlEngine* engine, QJSEngine*);

    QString path() const { return m_context->path(); }
    Q_INVOKABLE void open(const QString& route, const QVariantMap& pathParams = {},
                          const QVariantMap& query = {});

signals:
    void pathChanged();

private:
    std::shared_ptr<ShellContext> m_context;
};

} // namespace ostrelo
