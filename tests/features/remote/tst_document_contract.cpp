// The offer and invoice repositories with their controllers against every backend: the
// local one in memory and over a data file, and the remote one over the fake hosted service
// (real HTTP on the loopback interface; with OSTRELO_FAKE_SERVICE=postgres on the project's
// real schema).
#include "features/remote/document_contract.h"

using namespace ostrelo;
using namespace ostrelo::contract;

namespace {
int runBoth(const DocumentFactory& factory, int argc, char** argv) {
    return runInvoiceContract(factory, argc, argv) | runOfferContract(factory, argc, argv);
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    if (qEnvironmentVariable("OSTRELO_FAKE_SERVICE") == QLatin1String("postgres")) {
        if (fake::PgCluster::binFolder().isEmpty()) {
            std::printf("SKIP: the PostgreSQL 15 server programs are not installed "
                        "(postgresql-15, see scripts/install-deps.sh)\n");
            return 77;
        }
        QString why;
        const std::unique_ptr<fake::PgCluster> cluster =
            fake::PgCluster::startWithProjectSchema(&why);
        if (!cluster) {
            std::fprintf(stderr, "FAIL: the test database cannot be started: %s\n",
                         qPrintable(why));
            return 1;
        }
        contract::realSchema = cluster.get();
        status |= runBoth([] { return std::make_unique<RemoteDocuments>(); }, argc, argv);
        contract::realSchema = nullptr;
        return status;
    }
    status |= runBoth([] { return std::make_unique<MemoryDocuments>(); }, argc, argv);
    status |= runBoth([] { return std::make_unique<StoredDocuments>(); }, argc, argv);
    status |= runBoth([] { return std::make_unique<RemoteDocuments>(); }, argc, argv);
    return status;
}
