#pragma once

#include "core/reactive/registry.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace ostrelo {

// Saves a file the user asked for where the user chooses: the platform's save dialog on the
// desktop; a fixed folder where there is none (tests, the command line).
class FileSaver {
public:
    virtual ~FileSaver() = default;
    // Offers `suggestedName` (with its type, e.g. "RE-2026-0042.xml"), writes the bytes and
    // gives the path written; nothing when the user cancelled. Throws Failure when the file
    // cannot be written.
    virtual QCoro::Task<std::optional<QString>> save(QString suggestedName, QByteArray bytes) = 0;
};

// The desktop's save dialog (native where the platform has one), starting in the documents
// folder. Needs a widget application; without one it logs the fault and saves nothing.
class FileDialogSaver final : public FileSaver {
public:
    QCoro::Task<std::optional<QString>> save(QString suggestedName, QByteArray bytes) override;
};

// Saves under the suggested name in one folder (made when missing), without asking.
class FolderFileSaver final : public FileSaver {
public:
    explicit FolderFileSaver(QString folder)
        : m_folder(std::move(folder)) {}
    QCoro::Task<std::optional<QString>> save(QString suggestedName, QByteArray bytes) override;

private:
    QString m_folder;
};

// Writes the bytes to `path` whole or not at all; throws Failure naming the path.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

extern const SourceDef<std::shared_ptr<FileSaver>> fileSaver;

} // namespace ostrelo
