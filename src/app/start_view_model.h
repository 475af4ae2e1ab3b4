/*
 * Declares a QML element whose four read-only properties share one change signal, so a single
 * emission makes bindings read all of them again. QQmlParserStatus tells it when QML has finished
 * creating it, and it connects to its data then.
 */
#pragma once

#include "async_value.h"
#include "registry.h"
#include "site.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The first view of the application: the current month and its sites, ready to show.
class StartViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString monthLabel READ monthLabel NOTIFY changed)
    Q_PROPERTY(QStringList siteNames READ siteNames NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    explicit StartViewModel(QObject* parent = nullptr);
    ~StartViewModel() override;

    QString monthLabel() const;
    QStringList siteNames() const;
    bool loading() const;
    QString errorText() const;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    struct Handles;
    // Null until componentComplete finds a registry; each getter checks this before using it.
    std::unique_ptr<Handles> m_handles;
};

} // namespace ostrelo
