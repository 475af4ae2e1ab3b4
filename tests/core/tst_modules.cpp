// The program's modules are found beside the program or in the build, and what cannot be
// loaded or resolved is a Failure that names it, never a crash on a null function.
#include "core/reactive/error_info.h"
#include "core/utils/modules.h"
#include "features/invoices/data/factur_x.h"

#include <QTest>

using namespace ostrelo;

class TstModules : public QObject {
    Q_OBJECT
private slots:
    void unresolvableFailsNamingIt_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("symbol");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no such module") << QStringLiteral("ostrelo_nothing") << QByteArray("f")
                                        << QStringLiteral("ostrelo_nothing could not be loaded");
        QTest::newRow("no such function")
            << QStringLiteral("ostrelo_pdf_attachment") << QByteArray("ostreloNothing")
            << QStringLiteral("ostrelo_pdf_attachment lacks ostreloNothing");
    }
    void unresolvableFailsNamingIt() {
        QFETCH(QString, module);
        QFETCH(QByteArray, symbol);
        QFETCH(QString, expected);
        try {
            resolveModuleFunction(module, symbol.constData());
            QFAIL("resolved");
        } catch (const Failure& failure) {
            QVERIFY2(failure.message().contains(expected), qPrintable(failure.message()));
        }
    }

    // The e-invoice's PDF side runs in its module: a file that is no PDF is refused with the
    // library's reason, passed back across the module.
    void theModulesFaultsComeBackAsFailures() {
        try {
            facturXPdf(QByteArray("no pdf"), QByteArray("<x/>"), EInvoiceProfile::En16931);
            QFAIL("accepted");
        } catch (const Failure& failure) {
            QVERIFY2(failure.message().startsWith(
                         QStringLiteral("The invoice's PDF could not be made an e-invoice: ")),
                     qPrintable(failure.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TstModules)
#include "tst_modules.moc"
