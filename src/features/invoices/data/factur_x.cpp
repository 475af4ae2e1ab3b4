/*
 * Turns an archival invoice PDF into a hybrid e-invoice. facturXPdf() looks up the embedding
 * function in a separate module and gives it the PDF, the XML, the attachment's name and a
 * callback. Through that callback the module hands back the PDF's XMP packet, which is raised from
 * PDF/A part 1 to part 3 and extended by the Factur-X descriptions. Problems in the metadata are
 * thrown from the callback as Failure and reach the caller with their own text.
 */
#include "features/invoices/data/factur_x.h"

#include "core/reactive/error_info.h"
#include "core/utils/modules.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <exception>
#include <functional>

namespace ostrelo {

namespace {

// Used both as the namespace of the fx fields and as the namespaceURI of the declared schema. The
// two must be identical, or the declaration would not cover the fields.
const QString kFx = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
const QString kExtension = QStringLiteral("http://www.aiim.org/pdfa/ns/extension/");
const QString kSchema = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
const QString kProperty = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");

// Only XRechnung has its own level here; any other profile is reported as EN 16931.
QString conformanceLevel(EInvoiceProfile profile) {
    return profile == EInvoiceProfile::XRechnung ? QStringLiteral("XRECHNUNG")
                                                 : QStringLiteral("EN 16931");
}

// The Factur-X fields and the declaration of their schema, as rdf:Description elements.
QByteArray facturXDescriptions(EInvoiceProfile profile) {
    // The result is a fragment, not a document: two sibling elements without a root. It uses the
    // rdf prefix without declaring it, so it must be placed inside an rdf:RDF element that does.
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartElement(QStringLiteral("rdf:Description"));
    xml.writeAttribute(QStringLiteral("rdf:about"), QString());
    // Names are written with their prefix as plain text, so the writer adds no namespace
    // declarations itself. Each xmlns attribute has to be written by hand.
    xml.writeAttribute(QStringLiteral("xmlns:fx"), kFx);
    xml.writeTextElement(QStringLiteral("fx:DocumentType"), QStringLiteral("INVOICE"));
    xml.writeTextElement(QStringLiteral("fx:DocumentFileName"), facturXFileName(profile));
    xml.writeTextElement(QStringLiteral("fx:Version"), QStringLiteral("1.0"));
    xml.writeTextElement(QStringLiteral("fx:ConformanceLevel"), conformanceLevel(profile));
    xml.writeEndElement();

    // PDF/A accepts properties outside its predefined schemas only if the same packet describes
    // them, which this second element does for the fx fields.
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
    // These four names must match the fx elements written above. A field added there needs an
    // entry here too.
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
    // XMP may carry the part as a child element or as an attribute of rdf:Description, so both
    // spellings are looked for. The element form allows blanks around the digit.
    static const QRegularExpression partElement(
        QStringLiteral("<pdfaid:part>\\s*1\\s*</pdfaid:part>"));
    static const QRegularExpression partAttribute(QStringLiteral("pdfaid:part=\"1\""));
    QString text = QString::fromUtf8(xmp);
    const bool element = text.contains(partElement);
    if (!element && !text.contains(partAttribute))
        throw Failure(QStringLiteral("The invoice's PDF is no PDF/A-1b (no PDF/A part in its "
                                     "metadata)."));
    // Only the part number changes, for example part="1" to part="3"; the conformance letter is
    // left as it is. The pattern that did not match replaces nothing.
    text.replace(partElement, QStringLiteral("<pdfaid:part>3</pdfaid:part>"));
    text.replace(partAttribute, QStringLiteral("pdfaid:part=\"3\""));
    // The last closing tag is the one of the outer RDF element, so the new descriptions become
    // siblings of those already there.
    const qsizetype end = text.lastIndexOf(QStringLiteral("</rdf:RDF>"));
    if (end < 0)
        throw Failure(QStringLiteral("The invoice's PDF has unreadable metadata."));
    text.insert(end, QString::fromUtf8(facturXDescriptions(profile)) + QLatin1Char('\n'));
    return text.toUtf8();
}

} // namespace

// The embedded file and the fx:DocumentFileName field both take their name from here, which keeps
// them equal.
QString facturXFileName(EInvoiceProfile profile) {
    return profile == EInvoiceProfile::XRechnung ? QStringLiteral("xrechnung.xml")
                                                 : QStringLiteral("factur-x.xml");
}

QByteArray facturXPdf(const QByteArray& pdfA1b, const QByteArray& xml, EInvoiceProfile profile) {
    using EmbedXml = bool (*)(const QByteArray&, const QByteArray&, const QString&,
                              const std::function<QByteArray(const QByteArray&)>&, QByteArray&);
    // The function is found by name only, so the compiler cannot check EmbedXml against the
    // module. Both signatures must be changed together. The lookup stands outside the try block,
    // so an error from it reaches the caller unwrapped.
    const auto embed =
        moduleFunction<EmbedXml>(QStringLiteral("ostrelo_pdf_attachment"), "ostreloEmbedXml");
    try {
        QByteArray result;
        if (!embed(
                pdfA1b, xml, facturXFileName(profile),
                [profile](const QByteArray& xmp) { return facturXMetadata(xmp, profile); }, result))
            throw Failure(QStringLiteral("The invoice's PDF is no PDF/A-1b (no metadata)."));
        return result;
    } catch (const Failure&) {
        // Passes on a Failure from the callback or from the check above without the prefix that
        // the next handler adds.
        throw;
    } catch (const std::exception& error) {
        throw Failure(QStringLiteral("The invoice's PDF could not be made an e-invoice: %1")
                          .arg(QString::fromUtf8(error.what())));
    }
}

} // namespace ostrelo
