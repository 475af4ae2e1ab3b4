/*
 * Ties the invoice data into the registry: a repository from the local or the hosted factory,
 * streams of its invoices and materials, a number proposal worked out from the invoice list and
 * the company, and the controller for the writes. The streams and the proposal watch their inputs
 * and follow them. The controller watches its repository, clock, backend and client, and reads the
 * rest through callbacks when an action runs.
 */
#include "features/invoices/data/invoices_sources.h"

#include "core/data/repository_source.h"
#include "core/data/service/supabase_client.h"
#include "core/data/store/local_data.h"
#include "features/auth/data/auth_sources.h"
#include "features/company/data/company_sources.h"
#include "features/customers/data/customers_sources.h"
#include "features/invoices/data/local_invoices_repository.h"
#include "features/invoices/data/supabase_invoices_repository.h"

#include <QPointer>

namespace ostrelo {

const SourceDef<std::shared_ptr<InvoicesRepository>> invoicesRepository =
    repositorySource<InvoicesRepository>(
        QStringLiteral("invoicesRepository"),
        [](Ref& ref) {
            return std::make_shared<LocalInvoicesRepository>(*ref.watch(appClock),
                                                             ref.watch(localData));
        },
        [](Ref& ref) {
            return std::make_shared<SupabaseInvoicesRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<Invoice>>> allInvoices = streamSource<QList<Invoice>>(
    QStringLiteral("allInvoices"), Lifetime::AutoDispose,
    [](Ref& ref) { return ref.watch(invoicesRepository)->watchAll(); });

const SourceDef<AsyncValue<QList<MaterialItem>>> materials = streamSource<QList<MaterialItem>>(
    QStringLiteral("materials"), Lifetime::AutoDispose,
    [](Ref& ref) { return ref.watch(invoicesRepository)->watchMaterials(); });

const SourceFamily<QString, int> nextInvoiceNumber(
    QStringLiteral("nextInvoiceNumber"), [](Ref& ref, const int& year) -> QString {
        const auto invoices = ref.watch(allInvoices);
        // A loaded list without invoices has a value and still goes on to a proposal; the empty
        // text here stands for a list not read yet.
        if (!invoices.hasValue())
            return QString();
        // A company not loaded counts as one without a prefix; since it is watched, the proposal
        // is worked out again when it arrives.
        const auto company = ref.watch(companyStream).valueOrNone();
        return proposedInvoiceNumber(*invoices.valueOrNone(),
                                     company ? company->invoicePrefix : QString(), year);
    });

const SourceDef<std::shared_ptr<InvoicesController>> invoicesController =
    controllerSource<InvoicesController>(QStringLiteral("invoicesController"), [](Ref& ref) {
        std::shared_ptr<ServiceClient> mail;
        if (!isLocal(ref.watch(backend)))
            mail = ref.watch(supabaseClient)->rest();
        // Read when an action runs, so that their changes do not replace the controller (and
        // its state) meanwhile.
        QPointer<Registry> registry(&ref.registry());
        // The callbacks may outlive the registry. The pointer is then null and they give empty
        // answers: no name, no address, company not loaded, no invoices.
        InvoicesController::Context context;
        context.authorName = [registry]() -> QString {
            return registry ? registry->read(myIdentity).name : QString();
        };
        context.customerEmail = [registry](const QString& id) -> std::optional<QString> {
            if (!registry)
                return std::nullopt;
            const std::optional<Customer> customer = registry->read(customerById(id));
            // A known customer whose address is empty gives an empty text here, not nothing.
            return customer ? std::optional<QString>(customer->email) : std::nullopt;
        };
        context.companyLoaded = [registry]() {
            return registry && registry->read(companyStream).hasValue();
        };
        context.invoices = [registry]() -> QList<Invoice> {
            return registry ? registry->read(allInvoices).valueOrNone().value_or(QList<Invoice>{})
                            : QList<Invoice>{};
        };
        return makeController<InvoicesController>(ref.watch(invoicesRepository),
                                                  ref.watch(appClock), mail, context);
    });

} // namespace ostrelo
