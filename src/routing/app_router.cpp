/*
 * Keeps the current location and its matched route in step with the access rules. Navigation and
 * changes of user, company or sign-up flag all end in `settle`, which follows redirects to a final
 * location, stores it and then signals. The user, company and flag are read afresh for each
 * `settle` call through `redirectState`.
 */
#include "routing/app_router.h"

#include "features/auth/data/auth_sources.h"
#include "features/auth/data/sign_up_progress.h"
#include "features/company/data/company_sources.h"

namespace ostrelo {

struct AppRouter::Handles {
    SourceHandle<AsyncValue<std::optional<AppUser>>> user;
    SourceHandle<AsyncValue<Company>> company;
    std::shared_ptr<SignUpProgress> signUp;
};

AppRouter::AppRouter(Registry& registry, const QString& initial)
    : m_handles(std::make_unique<Handles>(Handles{registry.watch(authStateChanges),
                                                  registry.watch(companyStream),
                                                  registry.read(signUpInProgress)})) {
    m_handles->user.onChange([this] { refresh(); });
    m_handles->company.onChange([this] { refresh(); });
    connect(m_handles->signUp.get(), &SignUpProgress::changed, this, &AppRouter::refresh);
    // Runs before anyone can connect to this object, so its signals reach nobody; the first
    // location has to be read from the getters.
    settle(initial);
}

// Defined here because `unique_ptr` needs the complete `Handles` type to delete it, and the header
// only declares it.
AppRouter::~AppRouter() = default;

RedirectState AppRouter::redirectState() const {
    RedirectState state;
    const auto user = m_handles->user.value();
    state.userKnown = user.hasValue();
    // An error in the user stream counts as nobody signed in, so the redirect leads to the sign-in
    // page.
    if (state.userKnown)
        state.user = user.kind() == AsyncValue<std::optional<AppUser>>::Kind::Error
                         ? std::nullopt
                         : user.requireValue();
    state.company = m_handles->company.value().valueOrNone();
    state.signUpInProgress = m_handles->signUp->isActive();
    return state;
}

void AppRouter::settle(QString location) {
    // One snapshot serves all steps, so the rules can't change halfway through a chain.
    const RedirectState state = redirectState();
    // Redirects never chain more than a few steps; the bound guards against a cycle.
    for (int step = 0; step < 8; ++step) {
        // Only the path is judged. A signed-out "/plan?year=2027" becomes "/sign-in" and loses its
        // query, and the next step finds nothing to change; a location that may stay keeps its
        // query.
        const auto target = redirectFor(locationPath(location), state);
        if (!target || *target == locationPath(location))
            break;
        location = *target;
    }
    const bool moved = location != m_location;
    if (moved) {
        m_location = location;
        m_match = matchLocation(location);
    }
    // Once true it stays true, even if the user later becomes unknown again.
    const bool nowSettled = m_settled || state.userKnown;
    const bool settling = nowSettled != m_settled;
    m_settled = nowSettled;
    // Emitted after all members are updated, so a slot sees the new location, match and settled
    // flag together.
    if (moved)
        emit locationChanged();
    if (settling)
        emit settledChanged();
}

// Counts each change, even one that leaves the location as it was.
void AppRouter::refresh() {
    ++m_refreshCount;
    emit refreshCountChanged();
    settle(m_location);
}

void AppRouter::go(const QString& location) {
    settle(location);
}

void AppRouter::goNamed(const QString& name, const QVariantMap& pathParams,
                        const QVariantMap& query) {
    QUrlQuery items;
    // Encoded so that a value such as "a&b" travels as "a%26b" and isn't split into two items;
    // `params` decodes it again.
    for (auto it = query.cbegin(); it != query.cend(); ++it)
        items.addQueryItem(it.key(),
                           QString::fromLatin1(QUrl::toPercentEncoding(it.value().toString())));
    go(locationFor(name, pathParams, items));
}

QVariantMap AppRouter::params() const {
    if (!m_match)
        return {};
    QVariantMap all;
    // `insert` replaces, so of a repeated query key the last value remains; the path parameters go
    // in afterwards for the same reason, to win over the query.
    for (const auto& [key, value] : m_match->query.queryItems(QUrl::FullyDecoded))
        all.insert(key, value);
    for (auto it = m_match->pathParams.cbegin(); it != m_match->pathParams.cend(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

const SourceDef<QString> initialLocation(QStringLiteral("initialLocation"), Lifetime::Kept,
                                         [](Ref&) { return QStringLiteral("/"); });

const SourceDef<std::shared_ptr<AppRouter>>
    appRouter(QStringLiteral("appRouter"), Lifetime::Kept, [](Ref& ref) {
        return std::make_shared<AppRouter>(ref.registry(), ref.read(initialLocation));
    });

} // namespace ostrelo
