#pragma once

#include "core/reactive/registry.h"

#include <QObject>
#include <QQmlParserStatus>

namespace ostrelo {

// Base of the screens' view models: created by QML, they take their sources from the
// registry of the engine that created them once the QML object is complete (tests may call
// attach() directly).
class ViewModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit ViewModel(QObject* parent = nullptr)
        : QObject(parent) {}

    void classBegin() override {}
    void componentComplete() override {
        if (Registry* registry = Registry::of(this))
            attach(*registry);
        else
            qWarning("%s: no source registry for this QML engine", metaObject()->className());
    }
    virtual void attach(Registry& registry) = 0;
};

} // namespace ostrelo
