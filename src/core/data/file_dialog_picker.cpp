/*
 * Lets the user pick image files in a desktop dialog and turns each chosen path into a
 * PickedImage. It sets the dialog up, then leaves showing, waiting and deletion to runFileDialog;
 * a cancelled dialog yields an empty list.
 */
#include "core/data/file_dialog_picker.h"

#include "core/data/file_dialog.h"
#include "core/observers/logging.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace ostrelo {

QCoro::Task<QList<PickedImage>> FileDialogImagePicker::pickImages(bool multiple) {
    // QFileDialog is a widget, so a plain QGuiApplication is not enough.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcDev) << "the file dialog needs a QApplication";
        co_return {};
    }
    auto* dialog = new QFileDialog(nullptr, QCoreApplication::translate("Photos", "Choose photos"));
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
    QCoro::Task<QStringList> choosing = runFileDialog(dialog);
    const QStringList paths = co_await std::move(choosing);
    QList<PickedImage> picked;
    // The files are not opened here: bytes stays empty, and path tells the receiver where the
    // image is.
    for (const QString& path : paths)
        picked.push_back(PickedImage{QFileInfo(path).fileName(), path, {}});
    co_return picked;
}

} // namespace ostrelo
