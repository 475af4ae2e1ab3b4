#pragma once

#include <QString>

namespace ostrelo {

// A new random (version 4) UUID in text form: 36 lower-case hexadecimal characters with
// hyphens. Every new record gets its id from here, with either backend.
QString newId();

} // namespace ostrelo
