#pragma once

#include "core/reactive/controller.h"
#include "features/measures/data/measures_repository.h"

#include <memory>

namespace ostrelo {

// Deleting measure sheets for the screens. A failure ends in the controller's state and a
// false result; nothing is thrown to a screen.
class MeasuresController : public Controller {
    Q_OBJECT
public:
    explicit MeasuresController(std::shared_ptr<MeasuresRepository> repository);

    // True when the sheet with its photos and their files is gone.
    QCoro::Task<bool> remove(QString id);

private:
    std::shared_ptr<MeasuresRepository> m_repository;
};

} // namespace ostrelo
