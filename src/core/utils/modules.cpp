/*
 * Loads the program's shared libraries on demand and looks up functions in them.
 * resolveModuleFunction gets the library from loadedModule, which keeps the loaded ones in a table
 * shared by all threads under a mutex, then resolves the symbol. loadedModule reports a failure as
 * null with a text, which its caller turns into a Failure.
 */
#include "core/utils/modules.h"

#include "build_config.h"
#include "core/reactive/error_info.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

namespace ostrelo {

namespace {
QLibrary* loadedModule(const QString& module, QString& error) {
    static QMutex lock;
    static QHash<QString, QLibrary*> loaded;
    const QMutexLocker locked(&lock);
    // Only successes are in the table, so a module that failed before is looked for again.
    if (QLibrary* library = loaded.value(module))
        return library;
    QStringList folders;
    // applicationDirPath() needs an application object; without one, only the build's folder is
    // searched.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(OSTRELO_MODULE_DIR);
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QStringLiteral("/lib") + module + QStringLiteral(".so");
        if (!QFileInfo::exists(path))
            continue;
        auto library = std::make_unique<QLibrary>(path);
        // A file that exists but does not load ends the search; the next folder is not tried.
        if (!library->load()) {
            error = library->errorString();
            return nullptr;
        }
        // The table keeps the library for the rest of the process, so function pointers already
        // handed out stay usable.
        return loaded.insert(module, library.release()).value();
    }
    error = QStringLiteral("not found in %1").arg(folders.join(QStringLiteral(", ")));
    return nullptr;
}
} // namespace

QFunctionPointer resolveModuleFunction(const QString& module, const char* symbol) {
    QString error;
    QLibrary* library = loadedModule(module, error);
    if (!library)
        throw Failure(
            QStringLiteral("The program's module %1 could not be loaded: %2").arg(module, error));
    const QFunctionPointer function = library->resolve(symbol);
    if (!function)
        throw Failure(QStringLiteral("The program's module %1 lacks %2.")
                          .arg(module, QString::fromLatin1(symbol)));
    return function;
}

} // namespace ostrelo
