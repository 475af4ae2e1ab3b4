#include "core/data/file_dialog_picker.h"

#include "core/observers/logging.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>
#include <qcoro/qcorosignal.h>

namespace ostrelo {

QCoro::Task<QList<PickedImage>> FileDialogImagePicker::pickImages(bool multiple) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcDev) << "the file dialog needs a QApplication";
        co_return {};
    }
    QPointer<QFileDialog> dialog =
        new QFileDialog(nullptr, QCoreApplication::translate("Photos", "Choose photos"));
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters(
        {QCoreApplication::translate("Photos", "Images") +
             QStringLiteral(" (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.heic *.heif *.tif *.tiff)"),
         QCoreApplication::translate("Photos", "All files") + QStringLiteral(" (*)")});
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty())
        dialog->setDirectory(pictures.first());
    dialog->setWindowModality(Qt::ApplicationModal);
    // Above the application's window rather than anywhere on the screen.
    dialog->winId();
    if (QWindow* handle = dialog->windowHandle())
        handle->setTransientParent(QGuiApplication::focusWindow());
    dialog->open();
    auto finished = qCoro(dialog.data(), &QFileDialog::finished);
    const int result = co_await std::move(finished);
    QList<PickedImage> picked;
    if (dialog && result == QDialog::Accepted)
        for (const QString& path : dialog->selectedFiles())
            picked.push_back(PickedImage{QFileInfo(path).fileName(), path, {}});
    if (dialog)
        dialog->deleteLater();
    co_return picked;
}

} // namespace ostrelo
