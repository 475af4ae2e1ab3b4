#pragma once

#include <utility>

namespace ostrelo {

// Sets a property's field and emits its change signal, only when the value differs; for
// screen models whose every property has a signal of its own. True when it changed.
template <typename Owner, typename T, typename U>
bool assignNotify(Owner* owner, T& field, U&& value, void (Owner::*changed)()) {
    if (field == value)
        return false;
    field = std::forward<U>(value);
    emit(owner->*changed)();
    return true;
}

} // namespace ostrelo
