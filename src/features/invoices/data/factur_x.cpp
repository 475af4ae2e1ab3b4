#include "features/invoices/data/factur_x.h"

#include "core/reactive/error_info.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <exception>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace ostrelo {

namespace {

const QString kFx = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString kExtension = QStringLiteral("http://www.aiim.org/pdfa/ns/extension/");
const QString kSchema = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
const QString kProperty = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");

QString conformanceLevel(EInvoiceProfile profile) {
    return profile == EInvoiceProfile::XRechnung ? QStringLiteral("XRECHNUNG")
                                                 : QStringLiteral("EN 16931");
}

// The Factur-X fields and the declaration of their schema, as rdf:Description elements.
QByteArray facturXDescriptions(EInvoiceProfile profile) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("rdf:Description"));
    xml.writeAttribute(QStringLiteral("rdf:about"), QString());
    xml.writeAttribute(QStringLiteral("xmlns:fx"), kFx);
    xml.writeTextElement(QStringLiteral("fx:DocumentType"), QStringLiteral("INVOICE"));
    xml.writeTextElement(QStringLiteral("fx:DocumentFileName"), facturXFileName(profile));
    xml.writeTextElement(QStringLiteral("fx:Version"), QStringLiteral("1.0"));
    xml.writeTextElement(QStringLiteral("fx:ConformanceLevel"), conformanceLevel(profile));
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("rdf:Description"));
    xml.writeAttribute(QStringLiteral("rdf:about"), QString());
    xml.writeAttribute(QStringLiteral("xmlns:pdfaExtension"), kExtension);
    xml.writeAttribute(QStringLiteral("xmlns:pdfaSchema"), kSchema);
    xml.writeAttribute(QStringLiteral("xmlns:pdfaProperty"), kProperty);
    xml.writeStartElement(QStringLiteral("pdfaExtension:schemas"));
    xml.writeStartElement(QStringLiteral("rdf:Bag"));
    xml.writeStartElement(QStringLiteral("rdf:li"));
    xml.writeAttribute(QStringLiteral("rdf:parseType"), QStringLiteral("Resource"));
    xml.writeTextElement(QStringLiteral("pdfaSchema:schema"),
                         QStringLiteral("Factur-X PDFA Extension Schema"));
    xml.writeTextElement(QStringLiteral("pdfaSchema:namespaceURI"), kFx);
    xml.writeTextElement(QStringLiteral("pdfaSchema:prefix"), QStringLiteral("fx"));
    xml.writeStartElement(QStringLiteral("pdfaSchema:property"));
    xml.writeStartElement(QStringLiteral("rdf:Seq"));
    const std::pair<const char*, const char*> properties[] = {
        {"DocumentFileName", "The name of the embedded XML document"},
        {"DocumentType", "The type of the hybrid document in capital letters, e.g. INVOICE"},
        {"Version", "The actual version of the standard applying to the embedded XML document"},
        {"ConformanceLevel", "The conformance level of the embedded XML document"},
    };
    for (const auto& [name, description] : properties) {
        xml.writeStartElement(QStringLiteral("rdf:li"));
        xml.writeAttribute(QStringLiteral("rdf:parseType"), QStringLiteral("Resource"));
        xml.writeTextElement(QStringLiteral("pdfaProperty:name"), QLatin1String(name));
        xml.writeTextElement(QStringLiteral("pdfaProperty:valueType"), QStringLiteral("Text"));
        xml.writeTextElement(QStringLiteral("pdfaProperty:category"), QStringLiteral("external"));
        xml.writeTextElement(QStringLiteral("pdfaProperty:description"),
                             QLatin1String(description));
        xml.writeEndElement();
    }
    xml.writeEndElement(); // rdf:Seq
    xml.writeEndElement(); // pdfaSchema:property
    xml.writeEndElement(); // rdf:li
    xml.writeEndElement(); // rdf:Bag
    xml.writeEndElement(); // pdfaExtension:schemas
    xml.writeEndElement(); // rdf:Description
    return bytes;
}

// The document's XMP packet made PDF/A-3 with the Factur-X fields; everything else (the
// dates above all) stays as the PDF writer wrote it.
QByteArray facturXMetadata(QByteArray xmp, EInvoiceProfile profile) {
    static const QRegularExpression partElement(
        QStringLiteral("<pdfaid:part>\\s*1\\s*</pdfaid:part>"));
    static const QRegularExpression partAttribute(QStringLiteral("pdfaid:part=\"1\""));
    QString text = QString::fromUtf8(xmp);
    const bool element = text.contains(partElement);
    if (!element && !text.contains(partAttribute))
        throw Failure(QStringLiteral("The invoice's PDF is no PDF/A-1b (no PDF/A part in its "
                                     "metadata)."));
    text.replace(partElement, QStringLiteral("<pdfaid:part>3</pdfaid:part>"));
    text.replace(partAttribute, QStringLiteral("pdfaid:part=\"3\""));
    const qsizetype end = text.lastIndexOf(QStringLiteral("</rdf:RDF>"));
    if (end < 0)
        throw Failure(QStringLiteral("The invoice's PDF has unreadable metadata."));
    text.insert(end, QString::fromUtf8(facturXDescriptions(profile)) + QLatin1Char('\n'));
    return text.toUtf8();
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

} // namespace

QString facturXFileName(EInvoiceProfile profile) {
    return profile == EInvoiceProfile::XRechnung ? QStringLiteral("xrechnung.xml")
                                                 : QStringLiteral("factur-x.xml");
}

QByteArray facturXPdf(const QByteArray& pdfA1b, const QByteArray& xml, EInvoiceProfile profile) {
    using Object = QPDFObjectHandle;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("invoice.pdf", pdfA1b.constData(), size_t(pdfA1b.size()));
        Object root = pdf.getRoot();
        Object metadata = root.getKey("/Metadata");
        if (!metadata.isStream())
            throw Failure(QStringLiteral("The invoice's PDF is no PDF/A-1b (no metadata)."));

        // The file's date is the document's own.
        Object info = pdf.getTrailer().getKey("/Info");
        std::string date;
        for (const char* key : {"/ModDate", "/CreationDate"})
            if (date.empty() && info.isDictionary() && info.getKey(key).isString())
                date = info.getKey(key).getStringValue();

        const QString name = facturXFileName(profile);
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
        const QByteArray xmp =
            facturXMetadata(QByteArray(reinterpret_cast<const char*>(packet->getBuffer()),
                                       qsizetype(packet->getSize())),
                            profile);
        // Left uncompressed, as PDF/A asks of the metadata.
        metadata.replaceStreamData(std::string(xmp.constData(), size_t(xmp.size())),
                                   Object::newNull(), Object::newNull());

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
        return QByteArray(reinterpret_cast<const char*>(out->getBuffer()),
                          qsizetype(out->getSize()));
    } catch (const Failure&) {
        throw;
    } catch (const std::exception& error) {
        throw Failure(QStringLiteral("The invoice's PDF could not be made an e-invoice: %1")
                          .arg(QString::fromUtf8(error.what())));
    }
}

} // namespace ostrelo
