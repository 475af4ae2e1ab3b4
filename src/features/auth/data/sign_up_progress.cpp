/*
 * Registers the source that builds the shared sign-up flag object with lifetime Kept.
 */
#include "features/auth/data/sign_up_progress.h"

namespace ostrelo {

const SourceDef<std::shared_ptr<SignUpProgress>>
    signUpInProgress(QStringLiteral("signUpInProgress"), Lifetime::Kept,
                     [](Ref&) { return std::make_shared<SignUpProgress>(); });

} // namespace ostrelo
