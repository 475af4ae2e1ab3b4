#pragma once

#include <functional>

namespace ostrelo {

// Runs `task` later on the calling thread's event loop, after everything posted before it.
// This is the one place where deferred delivery is scheduled, so stream events keep the
// order in which they were emitted.
void postToEventLoop(std::function<void()> task);

} // namespace ostrelo
