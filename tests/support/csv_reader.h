#pragma once

// Reads a CSV file back with an independent reader: Python's `csv` module, run as a child
// process, which hands the rows over as JSON.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QStringList>
#include <QTemporaryFile>
#include <optional>

namespace ostrelo::test {

// The rows of `bytes` read as UTF-8 with a byte-order mark and `separator`; nothing (with a
// warning) when Python fails.
inline std::optional<QList<QStringList>> readCsvWithPython(const QByteArray& bytes,
                                                           QChar separator) {
    QTemporaryFile file;
    if (!file.open())
        return std::nullopt;
    file.write(bytes);
    file.flush();
    static const char* script =
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
        "    rows = list(csv.reader(f, delimiter=sys.argv[2], strict=True))\n"
        "sys.stdout.write(json.dumps(rows))\n";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script),
                                             file.fileName(), QString(separator)});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << "python3 could not read the CSV:"
                             << QString::fromUtf8(python.readAllStandardError());
        return std::nullopt;
    }
    QList<QStringList> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

} // namespace ostrelo::test
