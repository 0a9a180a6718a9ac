// The uplink and downlink rules as the rules editor, the payload check and
// the image compiler read them.
#include "FuzzSupport.h"

#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessDocument.h"
#include "lorawan/PayloadCheck.h"
#include "parameters/ParGenDocument.h"
#include "state/DocumentNames.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput(DocumentNames::LoRaWANAccess, data, size);
    Fuzz::readChecked([&] {
        const LoRaLimits limits = readLoRaLimits(QDir(Fuzz::folder()).filePath(QString::fromLatin1(DocumentNames::ParGen)));
        for (const bool fPortFixed : { true, false }) {
            LoRaAccessRules rules = emptyLoRaAccessRules(fPortFixed);
            const LoRaAccessLoad load = loadLoRaAccess(path, rules);
            if (!load.error.isEmpty())
                continue;
            if (const auto failure = checkLoRaAccess(rules, limits.MaxPayloadSize, !fPortFixed))
                failure->message(Fuzz::texts());
            loRaAccessBytes(rules);
        }
        Fuzz::compileConfiguration();
    });
    return 0;
}
