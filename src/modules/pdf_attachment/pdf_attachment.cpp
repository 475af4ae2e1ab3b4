// The PDF side of a hybrid e-invoice, in a module of its own: the PDF library and what it
// brings (its cryptography among them) are loaded when the first e-invoice is made, not at
// every start. The application finds the module beside itself (see core/utils/modules.h).
#include <QByteArray>
#include <QString>
#include <functional>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace {
std::string utf8(const QString& text) {
    return text.toStdString();
}
} // namespace

// Embeds `xml` as the associated file `fileName` ("Alternative") of the PDF/A in `pdf` and
// writes the result, PDF 1.7, to `out`; `metadata` turns the document's XMP packet into the
// new one. False when the PDF has no metadata stream; any other fault is thrown.
extern "C" Q_DECL_EXPORT bool
ostreloEmbedXml(const QByteArray& pdfA1b, const QByteArray& xml, const QString& name,
                const std::function<QByteArray(const QByteArray&)>& metadataFor,
                QByteArray& result) {
    using Object = QPDFObjectHandle;
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    pdf.processMemoryFile("invoice.pdf", pdfA1b.constData(), size_t(pdfA1b.size()));
    Object root = pdf.getRoot();
    Object metadata = root.getKey("/Metadata");
    if (!metadata.isStream())
        return false;
    // The file's date is the document's own.
    Object info = pdf.getTrailer().getKey("/Info");
    std::string date;
    for (const char* key : {"/ModDate", "/CreationDate"})
        if (date.empty() && info.isDictionary() && info.getKey(key).isString())
            date = info.getKey(key).getStringValue();

    Object file = Object::newStream(&pdf, std::string(xml.constData(), size_t(xml.size())));
    Object fileDict = file.getDict();
    fileDict.replaceKey("/Type", Object::newName("/EmbeddedFile"));
    fileDict.replaceKey("/Subtype", Object::newName("/text/xml"));
    Object params = Object::newDictionary();
    params.replaceKey("/Size", Object::newInteger(xml.size()));
    if (!date.empty())
        params.replaceKey("/ModDate", Object::newString(date));
    fileDict.replaceKey("/Params", params);

    Object streams = Object::newDictionary();
    streams.replaceKey("/F", file);
    streams.replaceKey("/UF", file);
    Object fileEntry = pdf.makeIndirectObject(Object::newDictionary());
    fileEntry.replaceKey("/Type", Object::newName("/Filespec"));
    fileEntry.replaceKey("/F", Object::newString(utf8(name)));
    fileEntry.replaceKey("/UF", Object::newUnicodeString(utf8(name)));
    fileEntry.replaceKey("/Desc", Object::newUnicodeString("Factur-X invoice"));
    fileEntry.replaceKey("/AFRelationship", Object::newName("/Alternative"));
    fileEntry.replaceKey("/EF", streams);

    Object names = root.getKey("/Names");
    if (!names.isDictionary()) {
        names = pdf.makeIndirectObject(Object::newDictionary());
        root.replaceKey("/Names", names);
    }
    Object files = Object::newDictionary();
    files.replaceKey("/Names", Object::newArray({Object::newString(utf8(name)), fileEntry}));
    names.replaceKey("/EmbeddedFiles", files);
    root.replaceKey("/AF", Object::newArray({fileEntry}));

    const std::shared_ptr<Buffer> packet = metadata.getStreamData(qpdf_dl_all);
    const QByteArray xmp = metadataFor(QByteArray(
        reinterpret_cast<const char*>(packet->getBuffer()), qsizetype(packet->getSize())));
    // Left uncompressed, as PDF/A asks of the metadata.
    metadata.replaceStreamData(std::string(xmp.constData(), size_t(xmp.size())), Object::newNull(),
                               Object::newNull());

    QPDFWriter writer(pdf);
    writer.setOutputMemory();
    writer.forcePDFVersion("1.7");
    // Streams as they are: the fonts and pages compressed, the metadata not.
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setObjectStreamMode(qpdf_o_disable);
    writer.setNewlineBeforeEndstream(true); // PDF/A: an end of line before "endstream"
    writer.write();
    const std::shared_ptr<Buffer> out = writer.getBufferSharedPointer();
    result = QByteArray(reinterpret_cast<const char*>(out->getBuffer()), qsizetype(out->getSize()));
    return true;
}
