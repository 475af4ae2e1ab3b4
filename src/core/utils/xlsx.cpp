#include "core/utils/xlsx.h"

#include "core/reactive/error_info.h"
#include "core/utils/modules.h"

#include <QFile>
#include <QTemporaryDir>

namespace ostrelo {

QByteArray xlsxDocument(const QString& sheetName, const QList<SheetRow>& rows) {
    using WriteXlsx = bool (*)(const QList<SheetRow>&, const QString&, const QString&, QString&);
    const auto write =
        moduleFunction<WriteXlsx>(QStringLiteral("ostrelo_xlsx"), "ostreloWriteXlsx");
    // The library writes files only: the workbook goes through a folder of its own.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Failure(QStringLiteral("No temporary folder for the spreadsheet: %1")
                          .arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("sheet.xlsx"));
    QString error;
    if (!write(rows, sheetName, path, error))
        throw Failure(QStringLiteral("The spreadsheet could not be written: %1").arg(error));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(
            QStringLiteral("The spreadsheet could not be read back: %1").arg(file.errorString()));
    return file.readAll();
}

} // namespace ostrelo
