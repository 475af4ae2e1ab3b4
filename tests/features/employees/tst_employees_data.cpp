/*
 * Tests the local employee list, the view model behind the screen and the controller that adds,
 * invites and removes workers, all without a window. The first tests call a
 * LocalEmployeesRepository directly; later ones go through a registry whose repository source is
 * overridden, and the controller tests share the setup in ControllerFixture. Writes are coroutines
 * finished with await, while lists arrive through streams, so the event loop is drained before a
 * result is compared. Each test builds its own repositories, so no change passes from one test to
 * the next.
 */
#include "build_config.h"
#include "features/auth/data/auth_controller.h"
#include "features/auth/data/auth_sources.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/employees/data/demo_employees.h"
#include "features/employees/data/employees_sources.h"
#include "features/employees/data/local_employees_repository.h"
#include "features/employees/presentation/employees_view_model.h"
#include "support/test_support.h"

#include <QTest>

using namespace ostrelo;
using ostrelo::test::await;
using ostrelo::test::drainEvents;

namespace {

// The macro must expand to a string literal, as QStringLiteral takes nothing else. The fixture
// passes this one value both to the auth repository and to signIn, so the two agree whatever the
// build sets.
const QString demoPassword = QStringLiteral(OSTRELO_DEMO_PASSWORD);

// Subscribes, lets the pending events run and returns the last list delivered. The result is also
// empty if nothing was delivered. The callback writes to a local by reference, so sub is declared
// after employees and is destroyed before it.
QList<Employee> latest(EmployeesRepository& repository) {
    QList<Employee> employees;
    auto sub = repository.watchEmployees().listen([&](const QList<Employee>& e) { employees = e; });
    drainEvents();
    return employees;
}

// Keeps the order of the list, so comparing the names checks the sorting as well.
QStringList namesOf(const QList<Employee>& employees) {
    QStringList names;
    for (const Employee& e : employees)
        names << e.name;
    return names;
}

// Filled by position in sendInvitation. All three fields are strings, so a changed order here
// would still compile and put values in the wrong field.
struct Invitation {
    QString email, language, name;
};

// The local repository, recording the invitations it is asked to send (or failing them).
class RecordingEmployeesRepository final : public EmployeesRepository {
public:
    Stream<QList<Employee>> watchEmployees() override { return local.watchEmployees(); }
    // The forwarding methods are not coroutines themselves: they hand back the task of the inner
    // repository, so its results and failures reach the caller as they are.
    QCoro::Task<void> save(Employee employee) override { return local.save(employee); }
    QCoro::Task<void> remove(QString id) override { return local.remove(id); }
    QCoro::Task<void> ensureNames(QStringList names) override { return local.ensureNames(names); }
    QCoro::Task<Employee> ensureAccountEmployee(QString email, QString fullName,
                                                std::optional<QString> userId) override {
        return local.ensureAccountEmployee(email, fullName, userId);
    }
    // Records first and fails second, so a failed attempt is counted too. The throw sits in a
    // coroutine, so it reaches the caller when the task is awaited and not at the call itself.
    QCoro::Task<bool> sendInvitation(QString email, QString language, QString name) override {
        invitations.append({email, language, name});
        if (failInvitations)
            throw Failure(QStringLiteral("mail service down"));
        co_return true;
    }
    void dispose() override { local.dispose(); }

    // Default-constructed, so it starts with the three demo employees that the controller tests
    // look for.
    LocalEmployeesRepository local;
    QList<Invitation> invitations;
    // Read at each call, so a test can let one invitation succeed and the next one fail.
    bool failInvitations = false;
};

// A repository whose list fails until it is told to recover.
class FlakyEmployeesRepository final : public EmployeesRepository {
public:
    // The flag is read when the list is asked for, not while a stream runs. Clearing it changes
    // nothing for an existing subscriber; only a new call gets the demo list.
    Stream<QList<Employee>> watchEmployees() override {
        if (failing)
            return Stream<QList<Employee>>::failed(ErrorInfo::make(Failure("offline")));
        return Stream<QList<Employee>>::single(demoEmployees());
    }
    // The writes do nothing, because the test using this class only reads the list.
    QCoro::Task<void> save(Employee) override { co_return; }
    QCoro::Task<void> remove(QString) override { co_return; }
    QCoro::Task<void> ensureNames(QStringList) override { co_return; }
    QCoro::Task<Employee> ensureAccountEmployee(QString, QString, std::optional<QString>) override {
        co_return Employee{};
    }
    QCoro::Task<bool> sendInvitation(QString, QString, QString) override { co_return true; }
    void dispose() override {}

    bool failing = true;
};

// A registry in Albanian with a signed-in foreman (the owner), the recording employees
// repository and an auth repository without delay.
struct ControllerFixture {
    // Members are initialised in the order they are declared, and the overrides copy the auth and
    // employees pointers, so those two must stay declared before registry. The delay of 0 ms keeps
    // sign-in from slowing each test.
    ControllerFixture()
        : auth(
              std::make_shared<LocalAuthRepository>(std::make_shared<FixedClock>(test::pinnedNow()),
                                                    demoPassword, std::chrono::milliseconds(0)))
        , employees(std::make_shared<RecordingEmployeesRepository>())
        , registry(
              {Override::value(authRepository, std::shared_ptr<AuthRepository>(auth)),
               Override::value(employeesRepository,
                               std::shared_ptr<EmployeesRepository>(employees))},
              nullptr,
              std::make_shared<MemoryPreferenceStore>(QHash<QString, QVariant>{{"locale", "sq"}})) {
        // Sign-in comes before the watch, so the controller is first read with the foreman already
        // signed in.
        await(auth->signIn(QStringLiteral("vorarbeiter@ostrelo.example"), demoPassword));
        // The handle is stored as a member and not left as a temporary, so the watch lasts as long
        // as the fixture.
        handle = registry->watch(employeesController);
        controller = handle.value();
    }
    // Reads the accounts from the auth repository and not through the controller, so tests compare
    // what was really stored.
    QList<AppUser> accounts() {
        QList<AppUser> out;
        auto sub = auth->watchAccounts().listen([&](const QList<AppUser>& a) { out = a; });
        drainEvents();
        return out;
    }

    // The concrete types are kept here while the registry gets base class pointers to the same
    // objects. That is how a test reaches invitations and failInvitations on the repository the
    // controller uses.
    std::shared_ptr<LocalAuthRepository> auth;
    std::shared_ptr<RecordingEmployeesRepository> employees;
    test::TestRegistry registry;
    SourceHandle<std::shared_ptr<EmployeesController>> handle;
    std::shared_ptr<EmployeesController> controller;
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test: it supplies the
// rows for the slot of the same name, which runs once per row.
class TestEmployeesData : public QObject {
    Q_OBJECT
private slots:
    void demoEmployeesStartTheLocalTable() {
        LocalEmployeesRepository repository;
        const auto employees = latest(repository);
        QCOMPARE(employees.size(), 3);
        // The list comes sorted by name, so the position is fixed and does not depend on how the
        // demo data is written down.
        QCOMPARE(employees.first().id, demo::workerEmployeeId);
        QVERIFY(employees.first().hasAccount);
        for (const Employee& e : employees)
            QVERIFY(e.isActive);
    }

    // The mixed capitals matter: comparing the raw text would put "Anna" and "Carl" before "alex",
    // as capitals have lower character codes. The fourth value is isActive, so Carl also shows
    // that inactive people stay in the list.
    void listIsSortedByNameLowerCased() {
        LocalEmployeesRepository repository({{"1", "bob", "", true, false},
                                             {"2", "Anna", "", true, false},
                                             {"3", "Carl", "", false, false},
                                             {"4", "alex", "", true, false}});
        QCOMPARE(namesOf(latest(repository)), (QStringList{"alex", "Anna", "bob", "Carl"}));
        // An unknown id adds a person. Lower-cased, "berta" falls between "anna" and "bob", so the
        // new entry must be sorted in and not appended.
        await(repository.save({"5", "Berta", "", true, false}));
        QCOMPARE(namesOf(latest(repository)),
                 (QStringList{"alex", "Anna", "Berta", "bob", "Carl"}));
    }

    void saveReplacesByIdAndRemoveIgnoresUnknownIds() {
        LocalEmployeesRepository repository({{"1", "Anna", "", true, false}});
        await(repository.save({"1", "Anna Roth", "anna@x.example", false, false}));
        // Must finish without an error and leave the list alone; the single entry checked below
        // proves this and also that save replaced instead of adding.
        await(repository.remove("nobody"));
        auto employees = latest(repository);
        QCOMPARE(employees.size(), 1);
        QCOMPARE(employees.first().name, QStringLiteral("Anna Roth"));
        QVERIFY(!employees.first().isActive);
        await(repository.remove("1"));
        QVERIFY(latest(repository).isEmpty());
    }

    void ensureNamesAddsEachNewNameOnce_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("added");
        // Trimmed, the five inputs are three spellings of one name and two blanks. Blanks are
        // dropped and the first spelling wins, so "Jana Novak" is the one addition.
        QTest::newRow("case and blank variants make one")
            << QStringList{"  Jana Novak ", "jana novak", "JANA NOVAK", "", "   "}
            << QStringList{"Jana Novak"};
        // Both names belong to demo employees once blanks and case are ignored, so nothing is
        // added.
        QTest::newRow("known ignoring case")
            << QStringList{"lena brandt", " MILAN HOXHA "} << QStringList{};
        // The third name repeats the first one of the same call, so names must also be checked
        // against those just added.
        QTest::newRow("two new names")
            << QStringList{"Ana", "Ben", "ana"} << QStringList{"Ana", "Ben"};
    }
    void ensureNamesAddsEachNewNameOnce() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, added);
        LocalEmployeesRepository repository;
        // The names before the call are needed to tell the additions from the demo employees.
        const QStringList before = namesOf(latest(repository));
        await(repository.ensureNames(names));
        const auto after = latest(repository);
        QStringList newNames;
        for (const Employee& e : after) {
            if (before.contains(e.name))
                continue;
            newNames << e.name;
            QVERIFY(e.isActive);
            QVERIFY(!e.hasAccount);
            QVERIFY(e.email.isEmpty());
            QCOMPARE(e.id.size(), 36);
        }
        // The additions are collected in list order, so a row must give its expected names sorted.
        QCOMPARE(newNames, added);
    }

    void ensureAccountEmployeeFindsOrCreates_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("expectedId"); // empty: a new employee
        QTest::addColumn<QString>("expectedEmail");
        // The address is trimmed and lower-cased before the search, which finds the demo worker
        // although the name differs. The employee then takes over the given name, "Lena B.".
        QTest::newRow("by e-mail, ignoring case and blanks")
            << " Worker@Ostrelo.EXAMPLE "
            << "Lena B." << demo::workerEmployeeId << "worker@ostrelo.example";
        // No employee has this address, so the name decides. The person found gets the lower-cased
        // address and the name as given, "milan hoxha".
        QTest::newRow("by name, ignoring case")
            << "Milan@X.example"
            << " milan hoxha " << demo::secondEmployeeId << "milan@x.example";
        QTest::newRow("created") << "new@x.example"
                                 << "New Person"
                                 << ""
                                 << "new@x.example";
        // Trimmed, the address is empty and would equal the empty address of a person stored
        // without one. That must not count as a match, so a new employee is made.
        QTest::newRow("a blank address never matches a person without one") << "  "
                                                                            << "Someone Else"
                                                                            << ""
                                                                            << "";
    }
    void ensureAccountEmployeeFindsOrCreates() {
        QFETCH(QString, email);
        QFETCH(QString, fullName);
        QFETCH(QString, expectedId);
        QFETCH(QString, expectedEmail);
        LocalEmployeesRepository repository;
        const Employee linked =
            await(repository.ensureAccountEmployee(email, fullName, QStringLiteral("user-1")));
        // A created employee has an id not known beforehand, so the test can only check that it is
        // none of the demo ids.
        const QStringList demoIds{demo::workerEmployeeId, demo::secondEmployeeId,
                                  demo::thirdEmployeeId};
        if (expectedId.isEmpty())
            QVERIFY(!demoIds.contains(linked.id));
        else
            QCOMPARE(linked.id, expectedId);
        QCOMPARE(linked.name, fullName.trimmed());
        QCOMPARE(linked.email, expectedEmail);
        QVERIFY(linked.hasAccount);
        const auto stored = latest(repository);
        // Three demo employees, plus one if the call created somebody; a match must not add a
        // second entry.
        QCOMPARE(stored.size(), expectedId.isEmpty() ? 4 : 3);
        // The returned employee could be right without having been saved, so the stored list is
        // checked as well.
        QVERIFY(std::any_of(stored.cbegin(), stored.cend(), [&](const Employee& e) {
            return e.id == linked.id && e.hasAccount && e.email == expectedEmail;
        }));
    }

    void localInvitationAnswersTrue() {
        LocalEmployeesRepository repository;
        QVERIFY(await(repository.sendInvitation("a@x.example", "de", "A")));
    }

    void suggestionsAreActiveNamesInStreamOrder() {
        auto repository = std::make_shared<LocalEmployeesRepository>(
            QList<Employee>{{"1", "Zora", "", true, false},
                            {"2", "bea", "", false, false},
                            {"3", "Adam", "", true, false}});
        test::TestRegistry registry({Override::value(
            employeesRepository, std::shared_ptr<EmployeesRepository>(repository))});
        auto suggestions = registry->watch(employeeNameSuggestions);
        // The stream has delivered nothing before the events run, and the suggestions are then an
        // empty list and not an error.
        QCOMPARE(suggestions.value(), QStringList()); // still loading
        drainEvents();
        QCOMPARE(suggestions.value(), (QStringList{"Adam", "Zora"}));
        await(repository->save({"2", "bea", "", true, false}));
        drainEvents();
        // The same handle shows the change without a new watch. "bea" appears now that she is
        // active, sorted between the others without regard to case.
        QCOMPARE(suggestions.value(), (QStringList{"Adam", "bea", "Zora"}));
    }

    void screenListShowsAFailureAndRetryReadsAgain() {
        auto repository = std::make_shared<FlakyEmployeesRepository>();
        test::TestRegistry registry({Override::value(
            employeesRepository, std::shared_ptr<EmployeesRepository>(repository))});
        EmployeesViewModel vm;
        vm.attach(*registry);
        drainEvents();
        QVERIFY(!vm.status()->hasValue());
        QVERIFY(vm.status()->hasError());
        QVERIFY(vm.status()->failed());
        QCOMPARE(vm.status()->error(), QStringLiteral("offline"));
        // Must be cleared before the retry, as the repository reads the flag when its list is
        // asked for again.
        repository->failing = false;
        vm.status()->retry();
        drainEvents();
        QVERIFY(vm.status()->hasValue());
        QVERIFY(!vm.status()->hasError());
        QVERIFY(vm.status()->error().isEmpty());
        QCOMPARE(vm.employees()->rowCount(), 3);
        vm.setSearch(" WORKER@ ");
        QCOMPARE(vm.employees()->rowCount(), 1);
        vm.setSearch("nobody");
        // Means that no row is left after filtering; the loaded list itself still holds three
        // people.
        QVERIFY(vm.isEmpty());
    }

    void addWorkerWithEmailCreatesAccountEmployeeAndInvitation() {
        ControllerFixture f;
        // Blanks around the address and the name must be removed before the values reach the
        // account, the employee and the invitation.
        QVERIFY(await(f.controller->addWorker(" Anna@Example.com ", " Anna Roth ",
                                              QStringLiteral("secret1"))));
        const auto accounts = f.accounts();
        const auto account = std::find_if(accounts.cbegin(), accounts.cend(), [](const AppUser& a) {
            return a.email == QStringLiteral("anna@example.com");
        });
        QVERIFY(account != accounts.cend());
        QCOMPARE(account->role, UserRole::Worker);
        QCOMPARE(account->fullName, QStringLiteral("Anna Roth"));
        // The temporary password signs in.
        QCOMPARE(await(f.auth->signIn("anna@example.com", "secret1")).id, account->id);

        const auto employees = latest(*f.employees);
        const auto employee = std::find_if(employees.cbegin(), employees.cend(),
                                           [](const Employee& e) { return e.name == "Anna Roth"; });
        QVERIFY(employee != employees.cend());
        QCOMPARE(employee->email, QStringLiteral("anna@example.com"));
        QVERIFY(employee->hasAccount);
        QVERIFY(employee->isActive);

        QCOMPARE(f.employees->invitations.size(), 1);
        // The invitation keeps the capitals and loses only the blanks, while the account and the
        // employee hold the address in lower case.
        QCOMPARE(f.employees->invitations.first().email, QStringLiteral("Anna@Example.com"));
        // The language is the locale that the fixture puts into the preference store.
        QCOMPARE(f.employees->invitations.first().language, QStringLiteral("sq"));
        QCOMPARE(f.employees->invitations.first().name, QStringLiteral("Anna Roth"));
    }

    void addWorkerWithoutEmailMakesOnlyAPlainEmployee() {
        ControllerFixture f;
        const int accountsBefore = int(f.accounts().size());
        // Three blanks count as no address, so neither an account nor an invitation is made, just
        // an active employee.
        QVERIFY(await(f.controller->addWorker("   ", "  Jana Novak ", std::nullopt)));
        QCOMPARE(f.accounts().size(), accountsBefore);
        QVERIFY(f.employees->invitations.isEmpty());
        const auto employees = latest(*f.employees);
        const auto jana = std::find_if(employees.cbegin(), employees.cend(),
                                       [](const Employee& e) { return e.name == "Jana Novak"; });
        QVERIFY(jana != employees.cend());
        QVERIFY(jana->email.isEmpty());
        QVERIFY(jana->isActive);
        QVERIFY(!jana->hasAccount);
    }

    void duplicateEmailFailsWithItsMessage() {
        ControllerFixture f;
        const int before = int(latest(*f.employees).size());
        // The address differs from that of the demo worker only in case, so it counts as taken.
        // The call answers false instead of throwing, and the error stays on the controller.
        QVERIFY(!await(
            f.controller->addWorker("WORKER@ostrelo.example", "Other Person", std::nullopt)));
        QVERIFY(f.controller->hasFailed());
        // The fixture runs in Albanian; the English texts are passed explicitly so that the
        // message can be compared.
        QCOMPARE(authErrorMessage(f.controller->error(), Texts::forLanguage("en")),
                 QStringLiteral("This email is already registered"));
        QVERIFY(f.employees->invitations.isEmpty());
        // A refused account must not leave an employee behind.
        QCOMPARE(latest(*f.employees).size(), before);
    }

    void inviteAnswersFalseOnFailureWithoutFailingTheController() {
        ControllerFixture f;
        QVERIFY(await(f.controller->invite("a@x.example", "A")));
        f.employees->failInvitations = true;
        // The repository throws here. invite turns that into false and, unlike addWorker, leaves
        // the controller without a failure.
        QVERIFY(!await(f.controller->invite("a@x.example", "A")));
        QVERIFY(!f.controller->hasFailed());
        QCOMPARE(f.employees->invitations.size(), 2);
    }

    void setActiveAndRemove() {
        ControllerFixture f;
        // Second in name order. This is a copy, so it stays active after setActive; later checks
        // must read the list again.
        const Employee milan = latest(*f.employees).at(1);
        QCOMPARE(milan.id, demo::secondEmployeeId);
        QVERIFY(await(f.controller->setActive(milan, false)));
        // A deactivated person keeps the same place in the list; only remove takes the entry out.
        QVERIFY(!latest(*f.employees).at(1).isActive);
        QVERIFY(await(f.controller->remove(milan.id)));
        QCOMPARE(latest(*f.employees).size(), 2);
    }
};

// Starts a core application without a GUI, which is enough for the event loop that the streams
// need. The moc file is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestEmployeesData)
#include "tst_employees_data.moc"
