/*
 * Turns the command line into StartupOptions and up to three export requests, builds one Startup
 * from them and then exports, takes a screenshot or runs the window. The option values checked
 * here are checked before Startup exists, so a wrong one ends the program without opening any
 * data. Exports come first and return without asking for a window. The exit code is 0 on success,
 * 1 when an invoice was refused or the screenshot failed, and 2 when an option was wrong or an
 * exception was caught.
 */
#include "app/bookkeeping_export.h"
#include "app/invoice_export.h"
#include "app/screenshot.h"
#include "app/startup.h"
#include "build_config.h"
#include "core/data/store/local_store.h"
#include "core/preferences/preferences_service.h"
#include "core/reactive/wait.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "routing/app_router.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <tuple>

// A statically linked QML module is left out of the program unless its plugin is imported by name.
Q_IMPORT_QML_PLUGIN(OstreloPlugin)

using namespace ostrelo;

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString& message) {
    std::fprintf(stderr, "ostrelo: %s\n", qPrintable(message));
    return 2;
}

// The demo account of a role ("admin", "foreman", "worker").
std::optional<AppUser> demoUser(const QString& role) {
    // An unknown role name gives no user, which main reports as a wrong --demo-user.
    const auto wanted = userRoleFromName(role);
    if (!wanted)
        return std::nullopt;
    for (const auto& demo : LocalAuthRepository::demoAccounts(QString()))
        if (demo.user.role == *wanted)
            return demo.user;
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // A screenshot needs no screen, and neither does printing the options: render offscreen
    // unless told otherwise (the options are read only once the application exists).
    for (int i = 1; i < argc; ++i) {
        // The arguments are compared by hand because the parser needs the application, and the
        // application picks its platform while it is being constructed.
        const bool screenless =
            qstrcmp(argv[i], "--screenshot") == 0 || qstrcmp(argv[i], "--export-invoices") == 0 ||
            qstrcmp(argv[i], "--export-hours") == 0 || qstrcmp(argv[i], "--export-receipts") == 0 ||
            qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0 ||
            qstrcmp(argv[i], "--help-all") == 0;
        // A platform already set in the environment wins over offscreen.
        if (screenless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

    // A widget application, so that the desktop's file dialog can be shown for picking photos.
    QApplication app(argc, argv);
    // Qt derives the standard application-data and settings locations from these names, so they
    // are set before any such path is asked for.
    QGuiApplication::setApplicationName(QStringLiteral("Ostrelo"));
    QGuiApplication::setOrganizationName(QStringLiteral("Ostrelo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Ostrelo — the daily site log"));
    parser.addHelpOption();
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Render the first frame to FILE (PNG) and exit."), QStringLiteral("FILE"));
    const QCommandLineOption route(QStringLiteral("route"),
                                   QStringLiteral("Open LOCATION first (e.g. /plan)."),
                                   QStringLiteral("LOCATION"));
    const QCommandLineOption size(
        QStringLiteral("size"), QStringLiteral("Window size WIDTHxHEIGHT."), QStringLiteral("WxH"));
    const QCommandLineOption theme(
        QStringLiteral("theme"), QStringLiteral("light, dark or system."), QStringLiteral("MODE"));
    const QCommandLineOption locale(QStringLiteral("locale"), QStringLiteral("de, en or sq."),
                                    QStringLiteral("LANGUAGE"));
    const QCommandLineOption demo(
        QStringLiteral("demo-user"),
        QStringLiteral("Sign in as the demo admin, foreman or worker first."),
        QStringLiteral("ROLE"));
    const QCommandLineOption data(
        QStringLiteral("data"),
        QStringLiteral("Keep the local data in FILE (default: ostrelo.db in the application-data "
                       "folder; screenshots stay in memory unless given)."),
        QStringLiteral("FILE"));
    const QCommandLineOption inMemory(
        QStringLiteral("in-memory"),
        QStringLiteral("Keep the local data in memory only; it is gone when Ostrelo ends."));
    const QCommandLineOption noDemo(
        QStringLiteral("no-demo"),
        QStringLiteral("Start new local data empty, without the demonstration company."));
    const QCommandLineOption exportInvoicesOption(
        QStringLiteral("export-invoices"),
        QStringLiteral("Write every invoice of MONTH (YYYY-MM) that is not a draft into the folder "
                       "of --out, one file each named by its number, and exit."),
        QStringLiteral("MONTH"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("What --export-invoices writes: pdf (default), zugferd or xrechnung."),
        QStringLiteral("FORMAT"));
    const QCommandLineOption out(
        QStringLiteral("out"),
        QStringLiteral("The folder --export-invoices, --export-hours and --export-receipts write "
                       "into."),
        QStringLiteral("DIR"));
    // The bookkeeper's CSV exports (header and number format in the language of --locale).
    const QCommandLineOption exportHoursOption(
        QStringLiteral("export-hours"),
        QStringLiteral("Write the worked hours of MONTH (YYYY-MM) as CSV into the folder of --out, "
                       "by site and by employee, and exit."),
        QStringLiteral("MONTH"));
    const QCommandLineOption exportReceiptsOption(
        QStringLiteral("export-receipts"),
        QStringLiteral("Write the receipts of MONTH (YYYY-MM) as CSV into the folder of --out, "
                       "and exit."),
        QStringLiteral("MONTH"));
    parser.addOptions({screenshot, route, size, theme, locale, demo, data, inMemory, noDemo,
                       exportInvoicesOption, format, out, exportHoursOption, exportReceiptsOption});
    // Ends the program itself for --help and for an unknown option, so the code below sees only
    // options declared above.
    parser.process(app);

    StartupOptions options;
    const bool shooting = parser.isSet(screenshot);
    // Screenshots and one-off language or theme choices never touch the stored preferences.
    if (shooting || parser.isSet(theme) || parser.isSet(locale)) {
        // Holds just the options given; with --screenshot alone it stays empty, and the memory
        // store starts without a stored theme or language.
        QHash<QString, QVariant> values;
        if (parser.isSet(theme))
            values.insert(PreferencesService::themeModeKey, parser.value(theme));
        if (parser.isSet(locale))
            values.insert(PreferencesService::localeKey, parser.value(locale));
        options.preferences = std::make_shared<MemoryPreferenceStore>(values);
    }
    if (parser.isSet(data) && parser.isSet(inMemory))
        return fail(QStringLiteral("--data and --in-memory exclude each other"));
    // An explicit file wins, even for a screenshot. Otherwise the default file is used only for a
    // run that is neither in memory nor a screenshot; in those two cases dataFile is left as it
    // is.
    if (parser.isSet(data))
        options.dataFile = parser.value(data);
    else if (!parser.isSet(inMemory) && !shooting)
        options.dataFile = defaultDataFile();
    options.demoData = !parser.isSet(noDemo);
    // The start location is replaced through an override, so the router begins there instead of
    // being sent there later.
    if (parser.isSet(route))
        options.overrides.push_back(Override::value(initialLocation, parser.value(route)));
    if (parser.isSet(demo)) {
        const auto user = demoUser(parser.value(demo));
        if (!user)
            return fail(QStringLiteral("--demo-user takes admin, foreman or worker"));
        // The e-mail is captured by value because the user found here is gone when the callback
        // runs. The wait makes the sign-in finish before the callback returns, and a failed
        // sign-in surfaces there.
        options.beforeLoad = [email = user->email](Registry& registry) {
            waitForTask(registry.read(authRepository)
                            ->signIn(email, QStringLiteral(OSTRELO_DEMO_PASSWORD)));
        };
    }
    InvoiceExport exporting;
    const bool exportRequested = parser.isSet(exportInvoicesOption);
    if (exportRequested) {
        QString error;
        // An absent --format arrives as an empty string, which the parser takes as PDF.
        if (!parseInvoiceExport(parser.value(exportInvoicesOption), parser.value(format), exporting,
                                error))
            return fail(error);
        if (!parser.isSet(out))
            return fail(QStringLiteral("--export-invoices needs --out DIR"));
        exporting.folder = parser.value(out);
        if (parser.isSet(locale))
            exporting.language = parser.value(locale);
        // An export prints to the terminal and exits, so no view is asked for.
        options.withView = false;
    }
    BookkeepingExport hoursExport, receiptsExport;
    const bool hoursRequested = parser.isSet(exportHoursOption);
    const bool receiptsRequested = parser.isSet(exportReceiptsOption);
    // Both bookkeeping exports follow the same rules, so one loop handles them. The tuples hold
    // pointers, and the loop therefore fills hoursExport and receiptsExport themselves and not
    // copies.
    for (const auto& [requested, option, request] :
         {std::tuple{hoursRequested, &exportHoursOption, &hoursExport},
          std::tuple{receiptsRequested, &exportReceiptsOption, &receiptsExport}}) {
        if (!requested)
            continue;
        // The option's own name goes into the messages, for example "--export-hours needs --out
        // DIR".
        const QString name = option->names().constFirst();
        QString error;
        if (!parseExportMonth(name, parser.value(*option), *request, error))
            return fail(error);
        if (!parser.isSet(out))
            return fail(QStringLiteral("--%1 needs --out DIR").arg(name));
        request->folder = parser.value(out);
        if (parser.isSet(locale))
            request->language = parser.value(locale);
        options.withView = false;
    }
    if (parser.isSet(size)) {
        // Each side takes two to five digits: "390x844" becomes a size of 390 by 844, while
        // "9x844" is refused. The digit limit also keeps toInt from overflowing.
        const auto m =
            QRegularExpression(QStringLiteral("^(\\d{2,5})x(\\d{2,5})$")).match(parser.value(size));
        if (!m.hasMatch())
            return fail(QStringLiteral("--size takes WIDTHxHEIGHT, e.g. 390x844"));
        options.windowSize = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    }

    // Everything that opens data or runs the application is inside this block, so an exception
    // from start-up or from an export becomes a message and exit code 2.
    try {
        // The options are moved from and must not be read after this line; the export requests and
        // the parser are separate and stay usable.
        Startup startup(std::move(options));
        if (hoursRequested || receiptsRequested) {
            QStringList written;
            if (hoursRequested)
                written << exportHours(startup.registry(), hoursExport);
            if (receiptsRequested)
                written << exportReceipts(startup.registry(), receiptsExport);
            // Paths are printed only after all requested bookkeeping exports succeeded; if the
            // receipts fail, the hours files exist but are not listed.
            for (const QString& path : written)
                std::fprintf(stdout, "wrote %s\n", qPrintable(path));
            // With --export-invoices also given, the run goes on to the invoices and their result
            // decides the exit code.
            if (!exportRequested)
                return 0;
        }
        if (exportRequested) {
            const InvoiceExportReport report = exportInvoices(startup.registry(), exporting);
            for (const QString& path : report.written)
                std::fprintf(stdout, "wrote %s\n", qPrintable(path));
            for (const QString& reason : report.refused)
                std::fprintf(stderr, "refused %s\n", qPrintable(reason));
            // The summary always closes the invoice export. Of three invoices with one refused it
            // prints "2 written, 1 refused", and the run ends with 1 so that a script notices.
            std::fprintf(stdout, "%lld written, %lld refused\n",
                         static_cast<long long>(report.written.size()),
                         static_cast<long long>(report.refused.size()));
            return report.refused.isEmpty() ? 0 : 1;
        }
        QQuickWindow* window = startup.window();
        // Reached only when no export was asked for, so a missing window here means that loading
        // the view failed.
        if (!window)
            return fail(QStringLiteral("the root view could not be loaded"));
        if (shooting) {
            // The callback ends the event loop, and the code it passes to exit is what app.exec()
            // returns below. The message goes to stdout on success and to stderr on failure.
            saveFirstFrame(window, parser.value(screenshot), [](bool ok, const QString& message) {
                std::fprintf(ok ? stdout : stderr, "%s\n", qPrintable(message));
                QCoreApplication::exit(ok ? 0 : 1);
            });
        }
        return app.exec();
    } catch (const LocalStoreFailure& error) {
        // Said where the user looks: on the terminal, and in a window unless none is shown.
        fail(error.message());
        // The dialog is skipped for screenshots and on the offscreen platform, where nobody could
        // close it and the program would hang.
        if (!shooting && QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::critical(nullptr, QStringLiteral("Ostrelo"), error.message());
        return 2;
    } catch (const std::exception& error) {
        return fail(QStringLiteral("start-up failed: %1").arg(QString::fromUtf8(error.what())));
    }
}
