#pragma once

#include "core/reactive/error_info.h"

#include <optional>
#include <utility>

namespace ostrelo {

// The state of an asynchronously produced value: loading, data or error. The last data is
// kept while a newer value loads and after a later error, so screens keep showing it.
template <typename T> class AsyncValue {
public:
    enum class Kind { Loading, Data, Error };

    AsyncValue() = default; // loading, nothing known yet

    static AsyncValue loading(std::optional<T> previous = std::nullopt) {
        AsyncValue v;
        v.m_value = std::move(previous);
        return v;
    }
    static AsyncValue data(T value) {
        AsyncValue v;
        v.m_kind = Kind::Data;
        v.m_value = std::move(value);
        return v;
    }
    static AsyncValue error(ErrorInfo error, std::optional<T> previous = std::nullopt) {
        AsyncValue v;
        v.m_kind = Kind::Error;
        v.m_error = std::move(error);
        v.m_value = std::move(previous);
        return v;
    }

    Kind kind() const { return m_kind; }
    bool isLoading() const { return m_kind == Kind::Loading; }
    bool hasError() const { return m_kind == Kind::Error; }
    bool hasValue() const { return m_value.has_value(); }

    // The current or last known data; nothing when none ever arrived.
    // (On a temporary the value is returned by copy, so no reference outlives it.)
    const std::optional<T>& valueOrNone() const& { return m_value; }
    std::optional<T> valueOrNone() && { return std::move(m_value); }
    // The data; rethrows the error when there is none, throws when still loading.
    const T& requireValue() const& {
        checkValue();
        return *m_value;
    }
    T requireValue() && {
        checkValue();
        return std::move(*m_value);
    }
    const ErrorInfo& error() const { return m_error; }

    // This state as "loading again", keeping whatever data it has.
    AsyncValue asLoading() const { return loading(m_value); }

private:
    void checkValue() const {
        if (m_value)
            return;
        if (hasError())
            m_error.rethrow();
        throw Failure(QStringLiteral("value requested while still loading"));
    }

    Kind m_kind = Kind::Loading;
    std::optional<T> m_value;
    ErrorInfo m_error;
};

} // namespace ostrelo
