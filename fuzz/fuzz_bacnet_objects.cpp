// The BACnet object document as the object editor, the image compiler and
// the EDE export read it.
#include "FuzzSupport.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "state/DocumentNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // This overwrites the BACnet slave document in the shared folder, so compileConfiguration
    // reads it too.
    const QString path = Fuzz::writeInput(DocumentNames::BACnetSlave, data, size);
    Fuzz::readChecked([&] {
        // Each requirement level is loaded on its own; a failed load skips the checks for that
        // level only.
        for (const auto required :
            { BACnetSlave::Required::AllButSwap, BACnetSlave::Required::TypeUnitAndName }) {
            const Loaded<BACnetSlaveDocument> loaded = BACnetSlave::load(path, required);
            if (!loaded.ok())
                continue;
            // The check runs with and without the description-length rule.
            for (const bool descLength : { false, true }) {
                if (const auto failure = BACnetSlave::check(loaded.document, descLength))
                    failure->message(Fuzz::texts());
            }
            BACnetSlave::toBytes(loaded.document);
        }
        // This runs even when every load failed.
        Fuzz::compileConfiguration();
    });
    return 0;
}
