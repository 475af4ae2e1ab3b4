/*
 * Holds the state of a loading value for QML and signals only the parts that changed.
 */
#include "core/widgets/async_status.h"

namespace ostrelo {

void AsyncStatus::set(bool hasValue, bool loading, const ErrorInfo* error) {
    const bool hasError = error != nullptr;
    const QString text = error ? error->text : QString();
    const bool valueChanged = hasValue != m_hasValue;
    const bool loadingChanged_ = loading != m_loading;
    const bool errorFlagChanged = hasError != m_hasError;
    const bool errorTextChanged = text != m_error;
    // All fields are stored before the first signal, so a handler that reads another property sees
    // the new state too.
    m_hasValue = hasValue;
    m_loading = loading;
    m_hasError = hasError;
    m_error = text;
    if (valueChanged)
        emit hasValueChanged();
    if (loadingChanged_)
        emit loadingChanged();
    if (errorFlagChanged)
        emit hasErrorChanged();
    if (errorTextChanged)
        emit errorChanged();
}

void AsyncStatus::retry() {
    // Without a retry function the call does nothing.
    if (m_retry)
        m_retry();
}

} // namespace ostrelo
