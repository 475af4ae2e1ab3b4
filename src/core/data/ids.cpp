#include "core/data/ids.h"

#include <QRandomGenerator>
#include <QUuid>

namespace ostrelo {

QString newId() {
    // Built from the system's secure generator rather than relying on how QUuid seeds itself.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    auto* bytes = reinterpret_cast<quint8*>(words);
    bytes[6] = (bytes[6] & 0x0f) | 0x40; // version 4
    bytes[8] = (bytes[8] & 0x3f) | 0x80; // RFC 4122 variant
    return QUuid::fromRfc4122(QByteArrayView(reinterpret_cast<const char*>(bytes), 16))
        .toString(QUuid::WithoutBraces);
}

} // namespace ostrelo
