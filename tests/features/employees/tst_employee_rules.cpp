/*
 * Checks the rules behind the employee screens on plain values: search and name suggestions,
 * linking an employee to a user account by e-mail, who may change a role, the cards and their list
 * model, and the form's messages. The linked account is the common thread, as a card takes its
 * role and its role menu from it. Most rules run as tables, with one row for each case and the
 * expected result in the last column.
 */
#include "core/l10n/texts.h"
#include "features/employees/domain/employee_search.h"
#include "features/employees/presentation/employee_card.h"
#include "features/employees/presentation/employee_card_model.h"
#include "features/employees/presentation/employee_form_check.h"

#include <QSignalSpy>
#include <QTest>

using namespace ostrelo;

// Lets a test table hold the optional in a column, since its values travel as QVariant. The macro
// has to stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(std::optional<AppUser>)

namespace {
// Builds an active account whose id is also its second value. The initialiser goes by position, so
// a change to the order of AppUser's members has to be followed here.
AppUser account(const QString& id, const QString& email, UserRole role, bool owner = false) {
    return AppUser{id,           id,          email, role, owner, false, MembershipStatus::Active,
                   std::nullopt, std::nullopt};
}
} // namespace

class TestEmployeeRules : public QObject {
    Q_OBJECT
private slots:
    void searchMatchesNameOrEmail_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blank") << "   " << true;
        QTest::newRow("part of the name, other case") << "BRAND" << true;
        QTest::newRow("part of the e-mail") << "worker@" << true;
        QTest::newRow("trimmed") << "  lena " << true;
        QTest::newRow("nothing") << "milan" << false;
    }
    void searchMatchesNameOrEmail() {
        QFETCH(QString, search);
        QFETCH(bool, matches);
        // The capital W in the address makes "worker@" match only if case is ignored in the e-mail
        // too; "milan" occurs in neither field.
        const Employee lena{"1", "Lena Brandt", "Worker@Ostrelo.example", true, true};
        QCOMPARE(matchesEmployeeSearch(lena, search), matches);
    }

    void nameSuggestionsFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // The same three names are passed to the filter in the test below, so both lists have to
        // change together.
        const QStringList all{"Lena Brandt", "Milan Hoxha", "Tobias Wendt"};
        QTest::newRow("nothing typed: all") << "" << all;
        QTest::newRow("blanks only: all") << "  " << all;
        // "AN" is found inside "Brandt" and "Milan", not only at the start of a word; "Tobias
        // Wendt" does not contain it.
        QTest::newRow("contains, ignoring case")
            << "AN" << QStringList{"Lena Brandt", "Milan Hoxha"};
        QTest::newRow("trimmed") << " hox " << QStringList{"Milan Hoxha"};
        QTest::newRow("none") << "xyz" << QStringList{};
    }
    void nameSuggestionsFilter() {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(filterNameSuggestions({"Lena Brandt", "Milan Hoxha", "Tobias Wendt"}, typed),
                 expected);
    }

    // Zora stays ahead of Adam, which shows that the names are filtered but not sorted.
    void activeNamesKeepTheirOrder() {
        QCOMPARE(activeEmployeeNames({{"1", "Zora", "", true, false},
                                      {"2", "Bea", "", false, false},
                                      {"3", "Adam", "", true, false}}),
                 (QStringList{"Zora", "Adam"}));
    }

    void linkedAccountByEmailIgnoringCase() {
        // Accounts b and c differ only in case and both match; the first in the list wins.
        const QList<AppUser> accounts{account("a", "other@x.example", UserRole::Worker),
                                      account("b", "lena@x.example", UserRole::Foreman),
                                      account("c", "LENA@x.example", UserRole::Worker)};
        QCOMPARE(linkedAccount({"1", "Lena", "Lena@X.example", true, true}, accounts)->id,
                 QStringLiteral("b"));
        // An empty e-mail links to no account, just as an unknown one does.
        QVERIFY(!linkedAccount({"1", "Lena", "", true, false}, accounts));
        QVERIFY(!linkedAccount({"1", "Lena", "nobody@x.example", true, false}, accounts));
    }

    // The viewer has to own the company or be an administrator, and the linked account has to be
    // neither the viewer's own nor an administrator's.
    void roleMenuVisibility_data() {
        QTest::addColumn<AppUser>("viewer");
        QTest::addColumn<std::optional<AppUser>>("linked");
        QTest::addColumn<bool>("shows");
        // The owner has the foreman role on purpose: next to `foreman` below, which lacks only the
        // ownership, it shows that owning the company gives the right and not the role.
        const AppUser owner = account("owner", "owner@x.example", UserRole::Foreman, true);
        const AppUser admin = account("admin", "admin@x.example", UserRole::Admin);
        const AppUser foreman = account("f", "f@x.example", UserRole::Foreman);
        const AppUser worker = account("w", "w@x.example", UserRole::Worker);
        QTest::newRow("owner, a worker's card") << owner << std::optional(worker) << true;
        QTest::newRow("owner, another foreman's card") << owner << std::optional(foreman) << true;
        QTest::newRow("administrator, a worker's card") << admin << std::optional(worker) << true;
        QTest::newRow("never on the own card") << owner << std::optional(owner) << false;
        QTest::newRow("never on an administrator's card") << owner << std::optional(admin) << false;
        QTest::newRow("administrator's own card") << admin << std::optional(admin) << false;
        QTest::newRow("foreman who does not own the company")
            << foreman << std::optional(worker) << false;
        QTest::newRow("worker") << worker << std::optional(foreman) << false;
        QTest::newRow("no account linked") << owner << std::optional<AppUser>() << false;
    }
    void roleMenuVisibility() {
        QFETCH(AppUser, viewer);
        QFETCH(std::optional<AppUser>, linked);
        QFETCH(bool, shows);
        QCOMPARE(canChangeRoleOf(viewer, linked), shows);
        // Without a viewer the answer is no for every row, including those that allow the change
        // to a viewer.
        QVERIFY(!canChangeRoleOf(std::nullopt, linked));
    }

    void cardShowsTheLinkedRoleAndInitial() {
        const QList<AppUser> accounts{account("f", "lena@x.example", UserRole::Foreman)};
        const auto viewer = std::optional(account("owner", "o@x.example", UserRole::Foreman, true));
        // The employee is inactive, yet the role can still be changed: the right depends on the
        // viewer and the account, not on this flag.
        const EmployeeCard lena =
            employeeCard({"1", "lena Brandt", "lena@x.example", false, true}, accounts, viewer);
        QCOMPARE(lena.initial, QStringLiteral("L"));
        QCOMPARE(lena.role, QStringLiteral("foreman"));
        QCOMPARE(lena.accountId, QStringLiteral("f"));
        QVERIFY(lena.canChangeRole);
        QVERIFY(!lena.isActive);
        // A name of blanks has no first letter, so the card falls back to "?"; without an e-mail
        // there is no account and therefore no role.
        const EmployeeCard nameless = employeeCard({"2", "  ", "", true, false}, accounts, viewer);
        QCOMPARE(nameless.initial, QStringLiteral("?"));
        QVERIFY(nameless.role.isEmpty());
        QVERIFY(!nameless.canChangeRole);
    }

    // While the ids and their order stay the same, setRows() reports only the rows whose values
    // changed, so a view can keep its items. A different set of rows resets the model.
    void cardModelUpdatesChangedRowsInPlace() {
        EmployeeCardModel model;
        EmployeeCard a;
        a.id = "a";
        a.name = "A";
        EmployeeCard b;
        b.id = "b";
        b.name = "B";
        model.setRows({a, b});
        // The spies start after the first fill, so that its signals are not counted.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
        b.isActive = false;
        model.setRows({a, b});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().at(0).value<QModelIndex>().row(), 1);
        // Finds the role's number by the name QML uses, so the test does not depend on the numbers
        // themselves.
        const int isActiveRole = model.roleNames().key("isActive");
        QCOMPARE(model.data(model.index(1), isActiveRole).toBool(), false);
        QCOMPARE(model.data(model.index(0), model.roleNames().key("employeeId")).toString(),
                 QStringLiteral("a"));
        // Dropping a row changes the set of ids, which gives the single reset counted below.
        model.setRows({b});
        QCOMPARE(resets.size(), 1);
        QCOMPARE(model.rowCount(), 1);
    }

    // A password is checked only for a new employee with the switch on, and then the e-mail
    // becomes required as well. The last two rows each turn off one of these conditions.
    void formCheck_data() {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("withPassword");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("errors"); // name, email, password
        QTest::newRow("name only") << true << "Anna"
                                   << "" << false << "" << QStringList{"", "", ""};
        QTest::newRow("blank name") << true << "  "
                                    << "" << false << "" << QStringList{"Required", "", ""};
        QTest::newRow("bad e-mail")
            << false << "Anna"
            << "anna@x" << false << "" << QStringList{"", "Enter a valid email", ""};
        // An e-mail of blanks counts as missing, so the message is "Required" and not the one for
        // an invalid address.
        QTest::newRow("password needs an e-mail")
            << true << "Anna"
            << " " << true << "secret1" << QStringList{"", "Required", ""};
        QTest::newRow("short password")
            << true << "Anna"
            << "a@x.example" << true << "abc" << QStringList{"", "", "At least 6 characters"};
        QTest::newRow("switch off: password ignored")
            << true << "Anna"
            << "" << false << "abc" << QStringList{"", "", ""};
        QTest::newRow("existing employee: no password asked")
            << false << "Anna"
            << "" << true << "" << QStringList{"", "", ""};
    }
    void formCheck() {
        QFETCH(bool, isNew);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(bool, withPassword);
        QFETCH(QString, password);
        QFETCH(QStringList, errors);
        // The language is fixed to English because the expected messages are compared word for
        // word.
        const auto result = checkEmployeeForm(Validators(Texts::forLanguage("en")), isNew, name,
                                              email, withPassword, password);
        QCOMPARE((QStringList{result.name, result.email, result.password}), errors);
        // The joined text is empty only if all three messages are, so a single error has to make
        // the form invalid.
        QCOMPARE(result.isValid(), errors.join("").isEmpty());
    }
};

// Runs without a GUI application, so tests added here cannot create windows or items.
QTEST_GUILESS_MAIN(TestEmployeeRules)
#include "tst_employee_rules.moc"
