/*
 * Passes a removal through runOn to the repository's own remove, and the task's bool reports the
 * outcome.
 */
#include "features/measures/data/measures_controller.h"

namespace ostrelo {

MeasuresController::MeasuresController(std::shared_ptr<MeasuresRepository> repository)
    : m_repository(std::move(repository)) {}

QCoro::Task<bool> MeasuresController::remove(QString id) {
    return runOn(m_repository, &MeasuresRepository::remove, id);
}

} // namespace ostrelo
