/*
 * Checks the translation catalogues at two levels: the .ts files are parsed to find gaps and
 * differences between languages, and Texts is queried to see that the compiled catalogues answer
 * with the right wording. readCatalogue flattens a file into a list of messages, which the first
 * two tests examine. The last two tests go through Texts alone and also cover the fallback
 * language and the plural forms.
 */
#include "core/l10n/language.h"
#include "core/l10n/texts.h"

#include <QFile>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>

using namespace ostrelo;

namespace {
struct Message {
    QString context, source, translation;
    bool unfinished = false;
    QStringList pluralForms; // of a message with a count; each must be filled in
};

// Relies on the order within the file: a context's name comes before its messages, and a source
// before its translation, which is where the message is added to the list. A file that cannot be
// opened or parsed aborts the whole run, since an empty or short list could hide missing texts.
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
            // A finished translation has no type attribute, which reads as an empty value and
            // matches none of the three words.
            const auto type = xml.attributes().value("type");
            current.unfinished =
                type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            // Plain text, or one <numerusform> per plural form (all of them must be there).
            QStringList forms;
            QString text;
            // Reads by hand up to the closing tag because readElementText reports an error when it
            // meets a child element such as numerusform. The atEnd check ends the loop on a
            // truncated file. Blanks between plural forms also land in text, which is ignored once
            // there are forms.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == u"numerusform")
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == u"translation")
                    break;
            }
            current.pluralForms = forms;
            // Two filled forms are joined, such as "%n Eintrag|%n Einträge". A single form or an
            // empty one gives an empty translation, which the completeness test then reports as
            // missing.
            current.translation = forms.isEmpty() ? text
                                  : forms.contains(QString()) || forms.size() < 2
                                      ? QString()
                                      : forms.join(QLatin1Char('|'));
            messages << current;
        }
    }
    // atEnd is also true after a parse error, so the error has to be asked for once the loop is
    // over.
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
        // Gathers every gap before failing, so one run names them all.
        QStringList missing;
        for (const Message& m : messages) {
            // Needed besides the check of the joined text: a form made only of blanks leaves
            // something like " |x", which is not empty after trimming.
            const bool emptyForm =
                std::any_of(m.pluralForms.cbegin(), m.pluralForms.cend(),
                            [](const QString& f) { return f.trimmed().isEmpty(); });
            if (m.unfinished || m.translation.trimmed().isEmpty() || emptyForm)
                missing << m.context + QStringLiteral(": ") + m.source;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    void catalogueHasTheSameMessagesInEveryLanguage() {
        auto keys = [](const QList<Message>& messages) {
            QStringList out;
            for (const Message& m : messages)
                out << m.context + '|' + m.source;
            // Sorted so that the order within the files does not matter. Duplicates stay in, so a
            // message listed twice in only one language makes the lists differ.
            out.sort();
            return out;
        };
        // German is the reference for both comparisons. English is compared here too, although it
        // has no row in the completeness test.
        QCOMPARE(keys(readCatalogue("sq")), keys(readCatalogue("de")));
        QCOMPARE(keys(readCatalogue("en")), keys(readCatalogue("de")));
    }

    void compiledCataloguesAreBuiltIn() {
        // The English wording doubles as the lookup key, so "Pflichtfeld" can appear only if the
        // German catalogue was found.
        QCOMPARE(Texts::forLanguage("de").text("Required"), QStringLiteral("Pflichtfeld"));
        QCOMPARE(Texts::forLanguage("sq").text("Required"), QStringLiteral("E detyrueshme"));
        QCOMPARE(Texts::forLanguage("en").text("Required"), QStringLiteral("Required"));
        // Every other language reads German.
        QCOMPARE(Texts::forLanguage("fr").language(), QStringLiteral("de"));
        QCOMPARE(Texts::forLanguage("fr").text("Required"), QStringLiteral("Pflichtfeld"));
    }

    void countsTakeThePluralFormOfTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // English and German use the singular for 1 alone, so 0 takes the plural. The Albanian
        // forms read the same, which is why 1 and 5 both give "hyrje".
        QTest::newRow("en, 1") << "en" << 1 << "1 entry";
        QTest::newRow("en, 0") << "en" << 0 << "0 entries";
        QTest::newRow("en, 2") << "en" << 2 << "2 entries";
        QTest::newRow("de, 1") << "de" << 1 << "1 Eintrag";
        QTest::newRow("de, 12") << "de" << 12 << "12 Einträge";
        QTest::newRow("sq, 1") << "sq" << 1 << "1 hyrje";
        QTest::newRow("sq, 5") << "sq" << 5 << "5 hyrje";
    }
    void countsTakeThePluralFormOfTheLanguage() {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, text);
        // The key is the source text with its placeholder. The count picks the form and then
        // replaces %n, so 12 in German becomes "12 Einträge".
        QCOMPARE(Texts::forLanguage(language).count("%n entries", count), text);
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
