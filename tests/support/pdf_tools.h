#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The PDF tools of poppler-utils, run as real processes on real PDF bytes.
namespace pdftools {

inline bool available() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

// Runs a tool on the PDF (written to a temporary file, whose path replaces "{pdf}" in the
// arguments); its standard output, or a null array when it failed.
inline QByteArray run(const QString& tool, const QByteArray& pdf, QStringList arguments,
                      const QString& outputFile = QString(), QByteArray* output = nullptr) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.pdf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QByteArray();
    file.close();
    for (QString& argument : arguments) {
        argument.replace(QLatin1String("{pdf}"), path);
        argument.replace(QLatin1String("{dir}"), dir.path());
    }
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QByteArray();
    if (output && !outputFile.isEmpty()) {
        QFile out(dir.filePath(outputFile));
        if (out.open(QIODevice::ReadOnly))
            *output = out.readAll();
    }
    QByteArray stdOut = process.readAllStandardOutput();
    return stdOut.isNull() ? QByteArray("") : stdOut;
}

// The text of the pages (all when first is 0), as laid out on the page, with every run of
// white space (no-break spaces included) made one blank per line.
inline QStringList pageLines(const QByteArray& pdf, int first = 0, int last = 0) {
    QStringList arguments{QStringLiteral("-layout"), QStringLiteral("-enc"),
                          QStringLiteral("UTF-8")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last > 0 ? last : first);
    arguments << QStringLiteral("{pdf}") << QStringLiteral("-");
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), pdf, arguments));
    QStringList lines;
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}\\x{202F}]+"));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.replace(blanks, QStringLiteral(" ")).trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

inline QString pageText(const QByteArray& pdf, int first = 0, int last = 0) {
    return pageLines(pdf, first, last).join(QLatin1Char('\n'));
}

inline int pageCount(const QByteArray& pdf) {
    const QString info =
        QString::fromUtf8(run(QStringLiteral("pdfinfo"), pdf, {QStringLiteral("{pdf}")}));
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString info(const QByteArray& pdf) {
    return QString::fromUtf8(run(QStringLiteral("pdfinfo"), pdf, {QStringLiteral("{pdf}")}));
}

inline QString fonts(const QByteArray& pdf) {
    return QString::fromUtf8(run(QStringLiteral("pdffonts"), pdf, {QStringLiteral("{pdf}")}));
}

// The first page as an image of `width` pixels (pdftoppm).
inline QImage firstPage(const QByteArray& pdf, int width) {
    QByteArray png;
    run(QStringLiteral("pdftoppm"), pdf,
        {QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
         QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-scale-to-x"),
         QString::number(width), QStringLiteral("-scale-to-y"), QStringLiteral("-1"),
         QStringLiteral("{pdf}"), QStringLiteral("{dir}/page")},
        QStringLiteral("page.png"), &png);
    return QImage::fromData(png, "PNG");
}

} // namespace pdftools
