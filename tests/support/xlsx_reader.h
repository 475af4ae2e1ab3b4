#pragma once

// Reads a spreadsheet (.xlsx) back with an independent reader: Python's zipfile and XML
// parser, run as a child process, which hand over each cell's type, value and number format.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QTemporaryFile>
#include <optional>

namespace ostrelo::test {

// One cell as the file holds it: "s" a text (its value the text), "n" a number (its value
// as written, with the format it is shown in: "yyyy-mm-dd", "hh:mm", "0.00", …), "" none.
struct XlsxCell {
    QString type;
    QString value;
    QString format;
};

// The rows of the first sheet; nothing (with a warning) when Python fails.
inline std::optional<QList<QList<XlsxCell>>> readXlsxWithPython(const QByteArray& bytes) {
    QTemporaryFile file;
    if (!file.open())
        return std::nullopt;
    file.write(bytes);
    file.flush();
    static const char* script = R"(import json, re, sys, zipfile
import xml.etree.ElementTree as ET
M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
names = z.namelist()
shared = []
if 'xl/sharedStrings.xml' in names:
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).iter(M + 'si'):
        shared.append(''.join(t.text or '' for t in si.iter(M + 't')))
styles = ET.fromstring(z.read('xl/styles.xml'))
codes = {int(f.get('numFmtId')): f.get('formatCode') for f in styles.iter(M + 'numFmt')}
xfs = [int(x.get('numFmtId', '0')) for x in styles.find(M + 'cellXfs')]
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
rows = []
for row in sheet.iter(M + 'row'):
    cells = []
    for c in row.iter(M + 'c'):
        column = 0
        for ch in re.match('[A-Z]+', c.get('r')).group(0):
            column = column * 26 + ord(ch) - 64
        while len(cells) < column - 1:
            cells.append(['', '', ''])
        v = c.find(M + 'v')
        value = v.text if v is not None else ''
        kind = c.get('t', 'n')
        if kind == 's':
            value = shared[int(value)]
        elif kind == 'inlineStr':
            kind, value = 's', ''.join(t.text or '' for t in c.iter(M + 't'))
        fmt = xfs[int(c.get('s', '0'))]
        cells.append([kind if v is not None or kind == 's' else '', value,
                      codes.get(fmt, str(fmt))])
    rows.append(cells)
sys.stdout.write(json.dumps(rows))
)";
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(script), file.fileName()});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning().noquote() << "python3 could not read the spreadsheet:"
                             << QString::fromUtf8(python.readAllStandardError());
        return std::nullopt;
    }
    QList<QList<XlsxCell>> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QList<XlsxCell> cells;
        for (const QJsonValue& cell : row.toArray())
            cells << XlsxCell{cell[0].toString(), cell[1].toString(), cell[2].toString()};
        rows << cells;
    }
    return rows;
}

} // namespace ostrelo::test
