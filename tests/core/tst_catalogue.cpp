#include "core/l10n/language.h"
#include "core/l10n/texts.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using namespace ostrelo;

namespace {
struct Message {
    QString context, source, translation;
    bool unfinished = false;
};

QList<Message> readCatalogue(const QString& language) {
    QFile file(QStringLiteral(OSTRELO_SOURCE_DIR "/l10n/ostrelo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(file.fileName()));
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            current = Message{context, {}, {}, false};
        else if (xml.name() == u"source")
            current.source = xml.readElementText();
        else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value("type");
            current.unfinished =
                type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            // Plain text, or one <numerusform> per plural form (all of them must be there).
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            current.translation = forms.isEmpty() ? text
                                  : forms.contains(QString()) || forms.size() < 2
                                      ? QString()
                                      : forms.join(QLatin1Char('|'));
            messages << current;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
    return messages;
}
} // namespace

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void everyMessageIsTranslated_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("sq") << "sq";
    }
    void everyMessageIsTranslated() {
        QFETCH(QString, language);
        const auto messages = readCatalogue(language);
        QVERIFY(!messages.isEmpty());
        QStringList missing;
        for (const Message& m : messages)
            if (m.unfinished || m.translation.trimmed().isEmpty())
                missing << m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    void catalogueHasTheSameMessagesInEveryLanguage() {
        auto keys = [](const QList<Message>& messages) {
            QStringList out;
            for (const Message& m : messages)
                out << m.context + '|' + m.source;
            out.sort();
            return out;
        };
        QCOMPARE(keys(readCatalogue("sq")), keys(readCatalogue("de")));
        QCOMPARE(keys(readCatalogue("en")), keys(readCatalogue("de")));
    }

    void compiledCataloguesAreBuiltIn() {
        QCOMPARE(Texts::forLanguage("de").text("Required"), QStringLiteral("Pflichtfeld"));
        QCOMPARE(Texts::forLanguage("sq").text("Required"), QStringLiteral("E detyrueshme"));
        QCOMPARE(Texts::forLanguage("en").text("Required"), QStringLiteral("Required"));
        // Every other language reads German.
        QCOMPARE(Texts::forLanguage("fr").language(), QStringLiteral("de"));
        QCOMPARE(Texts::forLanguage("fr").text("Required"), QStringLiteral("Pflichtfeld"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
