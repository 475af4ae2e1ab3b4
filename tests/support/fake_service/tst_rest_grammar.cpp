// The fake service's reading of the REST request grammar: in-lists, filters, orders, select
// strings and query parameters, each as the hosted service reads them.
#include "support/fake_service/rest_grammar.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace ostrelo::fake;

namespace {

// The error code of a refused request, empty when it was accepted.
template <typename F> QString refusal(F&& parse) {
    // The parse runs inside this helper, so a caller takes its result out through a captured
    // variable. That variable keeps its initial value when the parse throws.
    try {
        parse();
    } catch (const RestError& error) {
        // The code is read from the JSON body of the carried answer, the same bytes a client would
        // receive.
        return QJsonDocument::fromJson(error.answer.body).object().value("code").toString();
    }
    return {};
}

// Flattens a select tree into strings that QCOMPARE can compare and print. A node becomes
// alias=name, then its hint, then !inner, then its children in parentheses, so
// c:customers!customer_id(*) is expected as c=customers!customer_id(*).
QStringList describe(const QList<SelectNode>& nodes) {
    QStringList out;
    for (const SelectNode& n : nodes) {
        // The alias is printed even when the request gave none, so the expected id=id also checks
        // that the parser fills the alias from the name.
        QString text = n.star ? QStringLiteral("*") : n.alias + QLatin1Char('=') + n.name;
        if (!n.hint.isEmpty())
            text += QLatin1Char('!') + n.hint;
        if (n.inner)
            text += QStringLiteral("!inner");
        // Tests the embed flag and not the children, so an embed without children would still show
        // as a pair of parentheses.
        if (n.embed)
            text +=
                QLatin1Char('(') + describe(n.children).join(QLatin1Char(' ')) + QLatin1Char(')');
        out << text;
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row of that
// table, while queries() and headers() have no table and run once.
class TestRestGrammar : public QObject {
    Q_OBJECT

private slots:
    void inLists_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("error");
        QTest::newRow("plain") << "(a,b)" << QStringList{"a", "b"} << "";
        // Zero elements, not one empty element; compare "(a,)" below, where the comma does
        // announce a second, empty one.
        QTest::newRow("empty list") << "()" << QStringList{} << "";
        QTest::newRow("quoted comma and parenthesis")
            << "(\"a,b\",\"c)\",d)" << QStringList{"a,b", "c)", "d"} << "";
        // Without the C++ escaping the text is ("say \"hi\"","back\\slash"): inside quotes a
        // backslash makes the next character literal and is itself dropped.
        QTest::newRow("escaped quote and backslash")
            << "(\"say \\\"hi\\\"\",\"back\\\\slash\")" << QStringList{"say \"hi\"", "back\\slash"}
            << "";
        QTest::newRow("spaces belong to the value") << "( a ,b)" << QStringList{" a ", "b"} << "";
        QTest::newRow("empty last element") << "(a,)" << QStringList{"a", ""} << "";
        QTest::newRow("no parentheses") << "a,b" << QStringList{} << "PGRST100";
    }
    void inLists() {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, error);
        // Stays empty when the parse is refused, which is why the refused row expects an empty
        // list.
        QStringList parsed;
        QCOMPARE(refusal([&] { parsed = parseList(text); }), error);
        QCOMPARE(parsed, values);
    }

    void filters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("negated");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("error");
        QTest::newRow("eq") << "eq.Ann" << false << "eq"
                            << "Ann"
                            << "";
        // Only the first dot separates operator from value; later dots, commas and parentheses are
        // plain text here.
        QTest::newRow("the value is everything after the operator") << "eq.a.b,(c)" << false << "eq"
                                                                    << "a.b,(c)"
                                                                    << "";
        QTest::newRow("empty value") << "neq." << false << "neq"
                                     << ""
                                     << "";
        // The not. prefix goes into the negated flag and the operator is read after it. The list
        // stays raw text in the filter, parentheses included.
        QTest::newRow("negated in") << "not.in.(1,2)" << true << "in"
                                    << "(1,2)"
                                    << "";
        // The parser neither translates the stars nor resolves the backslash, so the value still
        // reads *100\%* afterwards.
        QTest::newRow("like keeps its wildcards") << "ilike.*100\\%*" << false << "ilike"
                                                  << "*100\\%*"
                                                  << "";
        QTest::newRow("unknown operator") << "between.1" << false << ""
                                          << ""
                                          << "PGRST100";
        QTest::newRow("no operator") << "Ann" << false << ""
                                     << ""
                                     << "PGRST100";
        // The operand of in is checked while the filter is parsed, although the filter stores it
        // unsplit.
        QTest::newRow("bad in-list") << "in.1,2" << false << ""
                                     << ""
                                     << "PGRST100";
    }
    void filters() {
        QFETCH(QString, text);
        QFETCH(bool, negated);
        QFETCH(QString, op);
        QFETCH(QString, value);
        QFETCH(QString, error);
        Filter f;
        QCOMPARE(refusal([&] { f = parseFilter(QStringLiteral("name"), text); }), error);
        // A refused parse never assigned the filter, so the remaining columns of such a row are
        // placeholders and are not compared.
        if (!error.isEmpty())
            return;
        QCOMPARE(f.column, QStringLiteral("name"));
        QCOMPARE(f.negated, negated);
        QCOMPARE(f.op, op);
        QCOMPARE(f.value, value);
    }

    void orders_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("error");
        QTest::newRow("default direction") << "name" << QStringList{"name asc"} << "";
        QTest::newRow("several with nulls")
            << "work_date.desc.nullslast,id.asc.nullsfirst"
            << QStringList{"work_date desc nullslast", "id asc nullsfirst"} << "";
        // The quotes are removed from the column name, and the modifier starts at the dot after
        // the closing quote.
        QTest::newRow("quoted column") << "\"my col\".desc" << QStringList{"my col desc"} << "";
        QTest::newRow("unknown modifier") << "name.sideways" << QStringList{} << "PGRST100";
    }
    void orders() {
        QFETCH(QString, text);
        QFETCH(QStringList, terms);
        QFETCH(QString, error);
        QList<OrderTerm> parsed;
        QCOMPARE(refusal([&] { parsed = parseOrder(text); }), error);
        QStringList described;
        // nullsFirst has three states: unset prints nothing, so a term without a nulls modifier
        // stays distinct from one that asks for either placement.
        for (const OrderTerm& t : parsed)
            described << t.column + (t.descending ? " desc" : " asc") +
                             (t.nullsFirst ? (*t.nullsFirst ? " nullsfirst" : " nullslast") : "");
        QCOMPARE(described, terms);
    }

    void selects_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refuseCasts");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty is everything") << "" << false << QStringList{"*"} << "";
        // The blank after the comma is dropped, unlike in an in-list, where blanks belong to the
        // value.
        QTest::newRow("columns and alias") << "id, who:created_by_name" << false
                                           << QStringList{"id=id", "who=created_by_name"} << "";
        // Commas inside parentheses belong to the embed, so this gives three top-level nodes.
        // After an exclamation mark, inner sets the join flag and customer_id is kept as the hint.
        QTest::newRow("embeds with hints")
            << "id,entry_shifts!inner(id,worker_name),c:customers!customer_id(*)" << false
            << QStringList{"id=id",
                           "entry_shifts=entry_shifts!inner(id=id worker_name=worker_name)",
                           "c=customers!customer_id(*)"}
            << "";
        // A single colon ends the alias and a double colon starts the cast, so n:name::text yields
        // alias n and column name.
        QTest::newRow("cast read as the column")
            << "n:name::text" << false << QStringList{"n=name"} << "";
        // The same text as the row above; only the Casts argument turns it into a refusal.
        QTest::newRow("cast refused on the real schema")
            << "n:name::text" << true << QStringList{} << "PGRST100";
        QTest::newRow("unbalanced parenthesis")
            << "id,entry_shifts(id" << false << QStringList{} << "PGRST100";
        QTest::newRow("empty item") << "id,,name" << false << QStringList{} << "PGRST100";
    }
    void selects() {
        QFETCH(QString, text);
        QFETCH(bool, refuseCasts);
        QFETCH(QStringList, nodes);
        QFETCH(QString, error);
        QList<SelectNode> parsed;
        QCOMPARE(refusal([&] {
                     parsed = parseSelect(text, refuseCasts ? Casts::Refuse : Casts::Ignore);
                 }),
                 error);
        QCOMPARE(describe(parsed), nodes);
    }

    void queries() {
        // One request mixes top-level and embedded parameters. The part before the dot names the
        // embed and becomes the map key, so entry_shifts.order lands under entry_shifts, while
        // undotted parameters land under the empty key.
        const Query q = parseQuery({{"select", "id,entry_shifts(id)"},
                                    {"site_id", "eq.7"},
                                    {"entry_shifts.worker_name", "eq.Ann"},
                                    {"entry_shifts.order", "position.asc"},
                                    {"limit", "20"},
                                    {"offset", "40"},
                                    {"columns", "\"name\",\"note\""},
                                    {"on_conflict", "company_id,\"id\""},
                                    {"apikey", "sb_publishable_x"}},
                                   Casts::Refuse);
        // A count of one shows that select, limit, offset, columns, on_conflict and apikey were
        // not taken for column filters beside site_id.
        QCOMPARE(q.filters.value({}).size(), 1);
        QCOMPARE(q.filters.value({}).first().column, QStringLiteral("site_id"));
        QCOMPARE(q.filters.value("entry_shifts").first().value, QStringLiteral("Ann"));
        QCOMPARE(q.order.value("entry_shifts").first().column, QStringLiteral("position"));
        QCOMPARE(q.limit.value({}), 20);
        QCOMPARE(q.offset.value({}), 40);
        QCOMPARE(q.columns, (QStringList{"name", "note"}));
        // Quoted and bare names may be mixed in one list; the quotes do not reach the result.
        QCOMPARE(q.onConflict, (QStringList{"company_id", "id"}));
        // A request without a select parameter still yields the star node, as an empty select
        // does.
        QCOMPARE(describe(parseQuery({}, Casts::Ignore).select), QStringList{"*"});
        QCOMPARE(refusal([] {
                     parseQuery({{"limit", "ten"}}, Casts::Ignore);
                 }),
                 QStringLiteral("PGRST100"));
        // A logical group is refused outright and not read as a filter on a column called or.
        QCOMPARE(refusal([] {
                     parseQuery({{"or", "(a.eq.1,b.eq.2)"}}, Casts::Ignore);
                 }),
                 QStringLiteral("PGRST100"));
    }

    void headers() {
        LoggedRequest request;
        // Two preferences in one header: they are split at the comma and the blank after it is
        // trimmed.
        request.headers.insert("prefer", "resolution=merge-duplicates, return=representation");
        request.headers.insert("accept", "application/vnd.pgrst.object+json");
        QCOMPARE(preferences(request),
                 (QStringList{"resolution=merge-duplicates", "return=representation"}));
        QVERIFY(wantsObject(request));
        // Without an accept header the answer is not requested as a single object.
        QVERIFY(!wantsObject(LoggedRequest{}));
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc include below is required because
// a Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRestGrammar)
#include "tst_rest_grammar.moc"
