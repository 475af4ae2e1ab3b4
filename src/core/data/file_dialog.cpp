/*
 * Runs a file dialog as a coroutine: opens it without blocking, suspends until it finishes, and
 * hands back the selected paths.
 */
#include "core/data/file_dialog.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qcoro/qcorosignal.h>

namespace ostrelo {

QCoro::Task<QStringList> runFileDialog(QFileDialog* opened) {
    QPointer<QFileDialog> dialog = opened;
    dialog->setWindowModality(Qt::ApplicationModal);
    // Above the application's window rather than anywhere on the screen.
    dialog->winId();
    // The handle is null until the native window exists, which the winId call above brings about.
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(QGuiApplication::focusWindow());
    dialog->open();
    auto finished = qCoro(dialog.data(), &QFileDialog::finished);
    const int result = co_await std::move(finished);
    QStringList chosen;
    // The dialog may have been destroyed during the wait, so the guarded pointer is checked again.
    if (dialog && result == QDialog::Accepted)
        chosen = dialog->selectedFiles();
    if (dialog)
        dialog->deleteLater();
    co_return chosen;
}

} // namespace ostrelo
