#pragma once

#include "core/reactive/error_info.h"

#include <optional>
#include <utility>

namespace ostrelo {

// An optional handed out by value. A temporary one gives out no reference into itself:
// `*temporary()`, `temporary()->member` and `temporary().value()` do not compile, since such a
// reference outlives the temporary when a range-for or a reference is bound to it. Name the
// value first, take a copy with value_or(), or move it into a std::optional.
template <typename T> class OwnedOptional : public std::optional<T> {
    using Base = std::optional<T>;

public:
    using Base::Base;
    // A plain optional's value, taken over or copied.
    OwnedOptional(Base&& other) // NOLINT(google-explicit-constructor)
        : Base(std::move(other)) {}
    OwnedOptional(const Base& other) // NOLINT(google-explicit-constructor)
        : Base(other) {}

    T& operator*() & { return Base::operator*(); }
    const T& operator*() const& { return Base::operator*(); }
    T&& operator*() && = delete;
    const T&& operator*() const&& = delete;
    T* operator->() & { return Base::operator->(); }
    const T* operator->() const& { return Base::operator->(); }
    T* operator->() && = delete;
    const T* operator->() const&& = delete;
    T& value() & { return Base::value(); }
    const T& value() const& { return Base::value(); }
    T&& value() && = delete;
    const T&& value() const&& = delete;
};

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
    // (On a temporary the value is moved out, and no reference into it is handed out.)
    const std::optional<T>& valueOrNone() const& { return m_value; }
    OwnedOptional<T> valueOrNone() && { return std::move(m_value); }
    OwnedOptional<T> valueOrNone() const&& { return m_value; }
    // The data; rethrows the error when there is none, throws when still loading.
    const T& requireValue() const& {
        checkValue();
        return *m_value;
    }
    T requireValue() && {
        checkValue();
        return std::move(*m_value);
    }
    T requireValue() const&& {
        checkValue();
        return *m_value;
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
