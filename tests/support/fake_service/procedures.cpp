// The service's procedures: the ones a test scripts, and the service's own (saving a record
// with its children all or nothing, the account and platform procedures).
#include "support/fake_service/fake_service.h"
#include "support/fake_service/rest_grammar.h"
#include "support/fake_service/schema.h"
#include "support/fake_service/util.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace ostrelo::fake {

// Answers procedure calls. A call goes first to a handler scripted by a test; without one, the
// built-in branches check the argument names, then the caller, and act through row, putRow or
// m_adminView. The four save procedures share saveWhole, which turns one call into a chain of
// inner table requests to rest, so every step meets the same column, scope and key checks as a
// direct request. While the chain runs, m_heldWrites collects its writes; they are published
// together at the end, or dropped when m_tables is put back to its earlier state.
FakeService::Answer FakeService::rpc(const QString& name, const LoggedRequest& request,
                                     const Caller& caller) {
    const QJsonValue body = parseJson(request.body);
    const QJsonObject args = body.toObject();
    Call call{name, request.method, body, caller.userId, companyOf(caller)};
    // A scripted handler replaces the built-in procedure of the same name completely, including
    // its argument and permission checks. In this method only such calls are recorded in m_calls,
    // and that before the handler runs.
    if (const auto handler = m_rpcs.constFind(name); handler != m_rpcs.cend()) {
        m_calls.append(call);
        const Reply reply = (*handler)(call);
        // A success without a body becomes 204, and its headers are not passed on. A scripted 200
        // with a null body therefore answers 204, while a 500 with a null body keeps its status
        // and headers.
        if (reply.status == 204 || (reply.body.isNull() && reply.status < 300))
            return Answer::empty(204);
        Answer answer = Answer::json(reply.status, reply.body);
        answer.headers = reply.headers;
        return answer;
    }
    auto denied = [] { return pgrstError(403, "42501", "permission denied"); };
    // The argument names must match the expected list exactly, since PostgREST picks a function by
    // its argument names: a surplus name and a missing one both mean that there is no such
    // function. Calling set_company_member_role with target_user alone gives 404 PGRST202. A null
    // argument counts as given, because only the key is tested.
    auto unknownArgs = [&](const QStringList& expected) -> std::optional<Answer> {
        for (const QString& key : args.keys())
            if (!expected.contains(key))
                return pgrstError(404, "PGRST202",
                                  QStringLiteral("Could not find the function public.%1(%2) in the "
                                                 "schema cache")
                                      .arg(name, args.keys().join(", ")));
        for (const QString& key : expected)
            if (!args.contains(key))
                return pgrstError(404, "PGRST202",
                                  QStringLiteral("Could not find the function public.%1(%2) in the "
                                                 "schema cache")
                                      .arg(name, args.keys().join(", ")));
        return std::nullopt;
    };

    if (name == QLatin1String("set_company_member_role")) {
        if (auto bad = unknownArgs({"target_user", "target_role"}))
            return *bad;
        if (!caller.isUser())
            return denied();
        const QString role = args.value("target_role").toString();
        // Only these two roles can be handed out, so this procedure cannot make anyone an admin.
        // The value is checked before the permission: a wrong role gives 400 even to a caller who
        // would be denied.
        if (role != QLatin1String("foreman") && role != QLatin1String("worker"))
            return pgrstError(400, "P0001", QStringLiteral("invalid role %1").arg(role));
        const QString company = companyOf(caller);
        const auto me = row(QStringLiteral("profiles"), caller.userId);
        const auto target = row(QStringLiteral("profiles"), args.value("target_user").toString());
        const bool owner =
            rowsOwner(QStringLiteral("companies"), company).toString() == caller.userId;
        const QString myRole = me ? me->value("role").toString() : QString();
        // The target must belong to the company the caller works in at the moment, which for an
        // operator with a view set is the viewed one. An unknown target and one of another company
        // get the same 403.
        if (!target || target->value("company_id").toString() != company ||
            !(owner || myRole == QLatin1String("admin") || isPlatformOperator(caller.userId)))
            return denied();
        // An admin's role cannot be lowered here, not even by the owner.
        if (target->value("role").toString() == QLatin1String("admin"))
            return denied();
        QJsonObject changed = *target;
        changed.insert("role", role);
        // Written with putRow and not as a table request, because rest refuses a user's PATCH of
        // profiles that names the role column.
        putRow(QStringLiteral("profiles"), changed);
        return Answer::empty(204);
    }
    if (name == QLatin1String("save_entry")) {
        if (auto bad = unknownArgs({"entry", "shifts"}))
            return *bad;
        if (!caller.isUser())
            return denied();
        return saveEntry(args, request, caller);
    }
    if (name == QLatin1String("save_invoice") || name == QLatin1String("save_offer")) {
        const bool invoice = name == QLatin1String("save_invoice");
        // The fields are, in order: parent table, child table, the child's column pointing to the
        // parent, the two argument names, and the singular used in error messages.
        const WholeSave kind =
            invoice ? WholeSave{QStringLiteral("invoices"),   QStringLiteral("invoice_positions"),
                                QStringLiteral("invoice_id"), QStringLiteral("invoice"),
                                QStringLiteral("positions"),  QStringLiteral("position")}
                    : WholeSave{QStringLiteral("offers"),    QStringLiteral("offer_positions"),
                                QStringLiteral("offer_id"),  QStringLiteral("offer"),
                                QStringLiteral("positions"), QStringLiteral("position")};
        if (auto bad = unknownArgs({kind.parentArg, kind.childrenArg}))
            return *bad;
        if (!caller.isUser())
            return denied();
        return saveWhole(kind, args, request, caller);
    }
    if (name == QLatin1String("save_measure_sheet")) {
        const WholeSave kind{QStringLiteral("measure_sheets"), QStringLiteral("measure_items"),
                             QStringLiteral("sheet_id"),       QStringLiteral("sheet"),
                             QStringLiteral("items"),          QStringLiteral("item")};
        if (auto bad = unknownArgs({kind.parentArg, kind.childrenArg}))
            return *bad;
        if (!caller.isUser())
            return denied();
        return saveWhole(kind, args, request, caller);
    }
    if (name == QLatin1String("set_admin_company_view") ||
        name == QLatin1String("switch_company")) {
        // The two procedures do the same and differ only in the name of their argument.
        const QString key = name == QLatin1String("switch_company")
                                ? QStringLiteral("target_company")
                                : QStringLiteral("target");
        if (auto bad = unknownArgs({key}))
            return *bad;
        if (!caller.isUser() || !isPlatformOperator(caller.userId))
            return denied();
        const QJsonValue target = args.value(key);
        // An explicit null ends the view, and companyOf falls back to the operator's own company.
        // A left-out argument does not get this far, as unknownArgs has refused it.
        if (target.isNull()) {
            m_adminView.remove(caller.userId);
        } else {
            // The company is looked up before it is stored, because companyOf later returns the
            // stored id without checking it.
            if (!row(QStringLiteral("companies"), target.toString()))
                return pgrstError(400, "P0001", QStringLiteral("company not found"));
            m_adminView.insert(caller.userId, target.toString());
        }
        return Answer::empty(204);
    }
    if (name == QLatin1String("admin_viewing_company")) {
        if (auto bad = unknownArgs({}))
            return *bad;
        // The result is a list, as from a function that returns rows: empty without a view, else
        // one object. Its name is null when the company no longer exists.
        QJsonArray result;
        if (caller.isUser() && m_adminView.contains(caller.userId)) {
            const QString id = m_adminView.value(caller.userId);
            const auto company = row(QStringLiteral("companies"), id);
            result.append(
                QJsonObject{{"company_id", id},
                            {"company_name", company ? company->value("name") : QJsonValue()}});
        }
        return Answer::json(200, result);
    }
    return pgrstError(404, "PGRST202",
                      QStringLiteral("Could not find the function public.%1 without parameters in "
                                     "the schema cache")
                          .arg(name));
}

namespace {

// What an invoice's positions say, in their order: the columns save_invoice compares.
QList<QJsonArray> positionContent(QJsonArray rows) {
    // Brings sent and stored rows into one form, so that two lists are equal when they say the
    // same. Columns not named below, such as the id, play no part in the comparison.
    QList<std::pair<double, QJsonObject>> ordered;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        const QJsonValue position = row.value("position");
        // A row whose position is not a JSON number takes its index in the list. Equal positions
        // keep their list order through the stable sort.
        ordered.append({position.isDouble() ? position.toDouble() : double(i), row});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QJsonArray> content;
    for (const auto& [position, row] : ordered) {
        // A number sent as text equals the number itself ("2.50" and 2.5), and a missing or null
        // value takes the fallback. A first row with only the description "Pipe" thus reads as [0,
        // "Pipe", 1, "Stk", 0, 20, 0] and equals a stored row that spells these values out.
        auto number = [&row](const char* key, double fallback) {
            const QJsonValue value = row.value(QLatin1String(key));
            return value.isDouble()   ? value.toDouble()
                   : value.isString() ? value.toString().toDouble()
                                      : fallback;
        };
        auto text = [&row](const char* key, const QString& fallback) {
            const QJsonValue value = row.value(QLatin1String(key));
            return value.isString() ? value.toString() : fallback;
        };
        content.append(QJsonArray{position, text("description", {}), number("quantity", 1),
                                  text("unit", QStringLiteral("Stk")), number("unit_price", 0),
                                  number("vat_rate", 20), number("discount_percent", 0)});
    }
    return content;
}

} // namespace

// Reads m_tables directly, without asking what a caller may see, and keeps the stored order.
QJsonArray FakeService::storedChildren(const WholeSave& kind, const QString& id) const {
    QJsonArray children;
    for (const QJsonObject& child : m_tables.value(kind.childTable))
        if (child.value(kind.childColumn).toString() == id)
            children.append(child);
    return children;
}

// As the service's procedures save_entry, save_invoice, save_offer and save_measure_sheet: the
// parent's upsert, the removal of its children and the insert of the given ones through the table
// rules, all or nothing, announced once it is done.
FakeService::Answer FakeService::saveEntry(const QJsonObject& args, const LoggedRequest& request,
                                           const Caller& caller) {
    return saveWhole({QStringLiteral("entries"), QStringLiteral("entry_shifts"),
                      QStringLiteral("entry_id"), QStringLiteral("entry"), QStringLiteral("shifts"),
                      QStringLiteral("shift")},
                     args, request, caller);
}

// Checks the arguments, then runs up to four steps: upsert the parent, delete its children, insert
// the given ones, and for an invoice set the issue columns. The first step that fails ends the
// chain, and its answer becomes the answer of the whole call.
FakeService::Answer FakeService::saveWhole(const WholeSave& kind, const QJsonObject& args,
                                           const LoggedRequest& request, const Caller& caller) {
    const QJsonValue parent = args.value(kind.parentArg);
    const QJsonValue children = args.value(kind.childrenArg);
    if (parent.isNull() || children.isNull())
        return pgrstError(
            400, "22004",
            QStringLiteral("%1 and %2 are required").arg(kind.parentArg, kind.childrenArg));
    if (!parent.isObject() || !children.isArray())
        return pgrstError(
            400, "22023",
            QStringLiteral("%1 is an object and %2 a list").arg(kind.parentArg, kind.childrenArg));
    // The id has to come from the caller, as a non-empty string, because the children are tied to
    // it before the parent is written.
    const QString id = parent.toObject().value("id").toString();
    if (id.isEmpty())
        return pgrstError(400, "22004", QStringLiteral("the %1 has no id").arg(kind.parentArg));
    QJsonArray childRows;
    for (const QJsonValue& child : children.toArray()) {
        // A child may leave out the parent's column and gets the id filled in. If it names the
        // column, the value must be this id; another id or an explicit null refuses the whole save
        // before anything is written.
        QJsonObject row = child.toObject();
        if (!child.isObject() ||
            (row.contains(kind.childColumn) && row.value(kind.childColumn) != id))
            return pgrstError(400, "22023",
                              QStringLiteral("every %1 belongs to the saved %2")
                                  .arg(kind.childName, kind.parentArg));
        row.insert(kind.childColumn, id);
        childRows.append(row);
    }

    auto step = [&](const QByteArray& method, const QString& table,
                    QList<QPair<QString, QString>> query, const QJsonValue& body,
                    const QByteArray& prefer) -> Answer {
        // The inner request keeps the caller's headers apart from accept and prefer: how the
        // caller wants the procedure's answer must not change how a single step behaves.
        LoggedRequest inner;
        inner.method = method;
        inner.path = QStringLiteral("/rest/v1/") + table;
        inner.query = std::move(query);
        inner.headers = request.headers;
        inner.headers.remove("accept");
        inner.headers.insert("prefer", prefer);
        if (!body.isUndefined())
            inner.body = body.isArray()
                             ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                             : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        // A fault taken here answers in place of the step, so a save can fail half-way and have
        // its earlier steps undone.
        if (const auto fault = takeFault(method, inner.path, true))
            return Answer::json(fault->status, fault->body);
        return rest(inner, caller);
    };

    // An invoice: as save_invoice, one not yet issued is saved with its positions and then
    // marked issued; an issued one keeps its positions (a save that changes them is refused).
    QJsonObject parentRow = parent.toObject();
    QJsonObject issue;
    bool keepChildren = false;
    if (kind.parentTable == QLatin1String("invoices")) {
        const auto stored = row(kind.parentTable, id);
        const bool wasIssued = stored && stored->value("issued_at").isString() &&
                               !stored->value("issued_at").toString().isEmpty();
        if (wasIssued) {
            // An issued invoice can be saved again as long as its positions say the same. Then
            // neither the DELETE nor the insert of children runs, so the stored position rows keep
            // their ids.
            if (positionContent(childRows) != positionContent(storedChildren(kind, id)))
                return pgrstError(400, "P0001",
                                  QStringLiteral("the invoice %1 was issued and can no longer be "
                                                 "changed")
                                      .arg(stored->value("number").toString()));
            keepChildren = true;
        } else {
            // The issue columns are taken out of the first upsert and set by the closing PATCH,
            // after the positions are in place. A null value is dropped altogether, so it causes
            // no PATCH.
            for (const char* key : {"issued_at", "issued_documents"})
                if (parentRow.contains(QLatin1String(key))) {
                    if (!parentRow.value(QLatin1String(key)).isNull())
                        issue.insert(QLatin1String(key), parentRow.value(QLatin1String(key)));
                    parentRow.remove(QLatin1String(key));
                }
        }
    }

    // The snapshot covers all tables, since a step may reach beyond the two named ones through
    // cascades. The containers share their data until written to, so taking it costs little.
    const QHash<QString, QList<QJsonObject>> before = m_tables;
    QList<Write> held;
    // From here on publish appends to held and sends nothing. The pointer refers to a local
    // variable, so it must be cleared before this method returns; rest turns a RestError into an
    // answer, so such a failure still reaches the line that clears it.
    m_heldWrites = &held;
    QList<Answer> answers;
    answers << step("POST", kind.parentTable, {}, parentRow,
                    "resolution=merge-duplicates,return=minimal");
    // Each step looks at the last answer only. This is enough because no step is added after a
    // failure, so the last answer is then the failed one.
    if (answers.last().status < 300 && !keepChildren)
        answers << step("DELETE", kind.childTable, {{kind.childColumn, QStringLiteral("eq.") + id}},
                        QJsonValue(), "return=minimal");
    if (answers.last().status < 300 && !childRows.isEmpty() && !keepChildren)
        answers << step("POST", kind.childTable, {}, childRows, "return=minimal");
    if (answers.last().status < 300 && !issue.isEmpty())
        answers << step("PATCH", kind.parentTable,
                        {{QStringLiteral("id"), QStringLiteral("eq.") + id}}, issue,
                        "return=minimal");
    // Must come before publish(held) below, which would otherwise append the list to itself and
    // announce nothing.
    m_heldWrites = nullptr;
    if (answers.last().status >= 300) {
        // The held writes are dropped together with the changes, so no channel hears of a save
        // that did not happen.
        m_tables = before;
        return answers.last();
    }
    publish(held);
    return Answer::empty(204);
}

} // namespace ostrelo::fake
