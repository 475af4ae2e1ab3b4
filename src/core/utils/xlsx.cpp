/*
 * Produces an .xlsx workbook as bytes from typed cells. xlsxDocument fetches the writer from a
 * module loaded on demand, passes it the rows as JSON from moduleRows, and reads back the file it
 * wrote in a temporary folder.
 */
#include "core/utils/xlsx.h"

#include "core/reactive/error_info.h"
#include "core/utils/modules.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

namespace ostrelo {

namespace {

// The table as the module takes it (see src/modules/xlsx/xlsx_writer.cpp).
QJsonArray moduleRows(const QList<SheetRow>& rows) {
    // In each cell "k" names the kind and "v" holds the value. These keys are the agreement with
    // the module, so a new kind must be added on both sides.
    QJsonArray out;
    for (const SheetRow& row : rows) {
        QJsonArray cells;
        for (const SheetCell& cell : row) {
            switch (cell.kind) {
            case SheetCell::Kind::Empty:
                // An empty cell still takes its place, so that the cells after it stay in their
                // columns.
                cells.append(QJsonObject());
                break;
            case SheetCell::Kind::Text:
                cells.append(QJsonObject{{"k", "s"}, {"v", cell.text}});
                break;
            case SheetCell::Kind::Number:
                // The value goes over unrounded; "p" only tells how many decimals to show.
                cells.append(QJsonObject{{"k", "n"}, {"v", cell.number}, {"p", cell.decimals}});
                break;
            case SheetCell::Kind::Date:
                cells.append(QJsonObject{{"k", "d"}, {"v", cell.date.toString(Qt::ISODate)}});
                break;
            case SheetCell::Kind::Time:
                cells.append(QJsonObject{{"k", "t"}, {"v", cell.minutes}});
                break;
            }
        }
        out.append(cells);
    }
    return out;
}

} // namespace

QString xlsxFileName(QString csvName) {
    // Only a lower-case ".csv" is cut off; any other ending stays, so "hours.txt" becomes
    // "hours.txt.xlsx".
    if (csvName.endsWith(QLatin1String(".csv")))
        csvName.chop(4);
    return csvName + QStringLiteral(".xlsx");
}

QByteArray xlsxDocument(const QString& sheetName, const QList<SheetRow>& rows) {
    using WriteXlsx = bool (*)(const QJsonArray&, const QString&, const QString&, QString&);
    // The cast is not checked against the library, so WriteXlsx must match the module's function
    // exactly.
    const auto write =
        moduleFunction<WriteXlsx>(QStringLiteral("ostrelo_xlsx"), "ostreloWriteXlsx");
    // The library writes files only: the workbook goes through a folder of its own.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Failure(QStringLiteral("No temporary folder for the spreadsheet: %1")
                          .arg(folder.errorString()));
    const QString path = folder.filePath(QStringLiteral("sheet.xlsx"));
    QString error;
    if (!write(moduleRows(rows), sheetName, path, error))
        throw Failure(QStringLiteral("The spreadsheet could not be written: %1").arg(error));
    // Declared after the folder and so destroyed before it: the file is closed by the time
    // QTemporaryDir deletes the folder, which also happens when a Failure is thrown.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(
            QStringLiteral("The spreadsheet could not be read back: %1").arg(file.errorString()));
    return file.readAll();
}

} // namespace ostrelo
