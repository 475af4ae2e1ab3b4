/*
 * Declares the sources that bring customers to the screens, all resting on the repository source
 * with its local and its Supabase form. The list streams the repository's watchAll, and a single
 * customer is searched in that list rather than requested on its own.
 */
#include "features/customers/data/customers_sources.h"

#include "core/data/repository_source.h"
#include "core/data/store/local_data.h"
#include "features/customers/data/local_customers_repository.h"
#include "features/customers/data/supabase_customers_repository.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<CustomersRepository>> customersRepository =
    repositorySource<CustomersRepository>(
        QStringLiteral("customersRepository"),
        [](Ref& ref) { return std::make_shared<LocalCustomersRepository>(ref.watch(localData)); },
        [](Ref& ref) {
            return std::make_shared<SupabaseCustomersRepository>(ref.watch(supabaseClient));
        });

const SourceDef<AsyncValue<QList<Customer>>> customers =
    streamSource<QList<Customer>>(QStringLiteral("customers"), Lifetime::AutoDispose, [](Ref& ref) {
        return ref.watch(customersRepository)->watchAll();
    });

const SourceFamily<std::optional<Customer>, QString>
    customerById(QStringLiteral("customerById"),
                 [](Ref& ref, const QString& id) -> std::optional<Customer> {
                     // Returning before the list is watched means that an empty id does not depend
                     // on it.
                     if (id.isEmpty())
                         return std::nullopt;
                     const AsyncValue<QList<Customer>> list = ref.watch(customers);
                     // During a reload that still has its earlier value, the search goes on with
                     // that value.
                     if (list.isLoading() && !list.hasValue())
                         return std::nullopt;
                     for (const Customer& customer : list.valueOrNone().value_or(QList<Customer>{}))
                         if (customer.id == id)
                             return customer;
                     // Nothing can therefore mean an empty id, a list still loading or failed, or
                     // no such customer.
                     return std::nullopt;
                 });

const SourceDef<std::shared_ptr<CustomersController>> customersController =
    controllerSource<CustomersController>(QStringLiteral("customersController"), [](Ref& ref) {
        return makeController<CustomersController>(ref.watch(customersRepository));
    });

} // namespace ostrelo
