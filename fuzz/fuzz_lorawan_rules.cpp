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
    // This overwrites the LoRaWAN access document in the shared folder, so compileConfiguration
    // below reads it too.
    const QString path = Fuzz::writeInput(DocumentNames::LoRaWANAccess, data, size);
    Fuzz::readChecked([&] {
        // The limits come from the ParGen document already in the folder.
        const QString parGen = QDir(Fuzz::folder()).filePath(QString::fromLatin1(DocumentNames::ParGen));
        const LoRaAccess::Opening opening = LoRaAccess::openForEditing(parGen, path);
        // Checks run only when the limits read without error and the rules loaded; the payload
        // limit passed to check comes from those limits.
        if (opening.limits.error.isEmpty() && opening.rules.ok()) {
            opening.notLoadedWarning(Fuzz::texts());
            // The check runs once with the fPort column hidden and once with it shown.
            for (const bool fPortShown : { false, true }) {
                const auto failure
                    = LoRaAccess::check(opening.rules.document, opening.limits.MaxPayloadSize, fPortShown);
                if (failure)
                    failure->message(Fuzz::texts());
            }
            LoRaAccess::toBytes(opening.rules.document);
        }
        // This runs whether or not the rules opened.
        Fuzz::compileConfiguration();
    });
    return 0;
}
