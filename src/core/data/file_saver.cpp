/*
 * Writes bytes to a file, either where the user points a save dialog or in a fixed folder. Both
 * savers end in writeFileAtomically, whose Failure passes through the coroutine to the awaiting
 * caller, so a returned path names a file that was written.
 */
#include "core/data/file_saver.h"

#include "core/data/file_dialog.h"
#include "core/observers/logging.h"
#include "core/reactive/error_info.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace ostrelo {

void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces the target at commit. If a step fails
    // before that, the temporary is discarded and an existing target stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure(QStringLiteral("%1 could not be written: %2").arg(path, file.errorString()));
}

QCoro::Task<std::optional<QString>> FileDialogSaver::save(QString suggestedName, QByteArray bytes) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcDev) << "the file dialog needs a QApplication";
        co_return std::nullopt;
    }
    auto* dialog = new QFileDialog(nullptr, QCoreApplication::translate("Files", "Save as"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList documents =
        QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    dialog->setDirectory(documents.isEmpty() ? QDir::homePath() : documents.first());
    dialog->selectFile(suggestedName);
    // "RE-2026-0042.xml" gives "xml", so a typed "copy" becomes "copy.xml"; a suggestion without a
    // suffix sets no default.
    const QString suffix = QFileInfo(suggestedName).suffix();
    if (!suffix.isEmpty())
        dialog->setDefaultSuffix(suffix);
    QCoro::Task<QStringList> choosing = runFileDialog(dialog);
    const QStringList chosen = co_await std::move(choosing);
    std::optional<QString> path;
    if (!chosen.isEmpty())
        path = chosen.first();
    if (path)
        writeFileAtomically(*path, bytes);
    co_return path;
}

QCoro::Task<std::optional<QString>> FolderFileSaver::save(QString suggestedName, QByteArray bytes) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder))
        throw Failure(QStringLiteral("The folder %1 could not be made.").arg(m_folder));
    // Only the name: a suggestion never reaches outside the folder.
    const QString path = QDir(m_folder).filePath(QFileInfo(suggestedName).fileName());
    // A suggested "../a.xml" has become "a.xml" by now. An existing file of that name is replaced.
    writeFileAtomically(path, bytes);
    co_return path;
}

const SourceDef<std::shared_ptr<FileSaver>>
    fileSaver(QStringLiteral("fileSaver"), Lifetime::Kept, [](Ref&) -> std::shared_ptr<FileSaver> {
        return std::make_shared<FileDialogSaver>();
    });

} // namespace ostrelo
