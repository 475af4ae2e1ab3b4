#pragma once

#include "core/reactive/async_value.h"
#include "core/reactive/source_handle.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace ostrelo {

// What a screen shows of a value that loads asynchronously: whether there is a value (also
// while a newer one loads or after a later error), whether it is loading, and the error of
// the last attempt; retry() reads it again. A screen model owns one per loaded value, feeds
// it every new state with show(), and hands it to `AsyncValueWidget` or `ErrorView` as their
// `status`, so that every screen says "loading", "failed" and "here it is" the same way.
class AsyncStatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screen models")
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY hasValueChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
public:
    explicit AsyncStatus(QObject* parent = nullptr)
        : QObject(parent) {}

    bool hasValue() const { return m_hasValue; }
    bool loading() const { return m_loading; }
    bool hasError() const { return m_hasError; }
    QString error() const { return m_error; }
    // Failed with nothing to show: the error view's case.
    bool failed() const { return m_hasError && !m_hasValue; }

    // What "Retry" does (typically: invalidate the sources the value comes from).
    void setRetry(std::function<void()> retry) { m_retry = std::move(retry); }

    template <typename T> void show(const AsyncValue<T>& value) {
        set(value.hasValue(), value.isLoading(), value.hasError() ? &value.error() : nullptr);
    }
    // The state of a value made of several: present or not, loading, and the first error.
    void set(bool hasValue, bool loading, const ErrorInfo* error);

    Q_INVOKABLE void retry();

signals:
    void hasValueChanged();
    void loadingChanged();
    void hasErrorChanged();
    void errorChanged();

private:
    bool m_hasValue = false;
    bool m_loading = true;
    bool m_hasError = false;
    QString m_error;
    std::function<void()> m_retry;
};

// The current value of a handle; a source that failed itself (its repository could not be
// made, say) as an error value, and a handle that watches nothing as loading.
template <typename T> AsyncValue<T> asyncValueOf(const SourceHandle<AsyncValue<T>>& handle) {
    if (!handle.isValid())
        return AsyncValue<T>();
    try {
        return handle.value();
    } catch (...) {
        return AsyncValue<T>::error(ErrorInfo::fromCurrent());
    }
}

} // namespace ostrelo
