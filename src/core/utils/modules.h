#pragma once

#include <QFunctionPointer>
#include <QString>

namespace ostrelo {

// A function of one of the program's modules: shared libraries built beside the program for
// work few starts need, so that what they bring is loaded on first use instead of at every
// start. The module is looked for in the program's folder, then in the build's; it stays
// loaded. Throws Failure when the module or the function cannot be found.
QFunctionPointer resolveModuleFunction(const QString& module, const char* symbol);

template <typename Function> Function moduleFunction(const QString& module, const char* symbol) {
    return reinterpret_cast<Function>(resolveModuleFunction(module, symbol));
}

} // namespace ostrelo
