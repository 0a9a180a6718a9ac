// The BACnet object document as the object editor, the image compiler and
// the EDE export read it.
#include "FuzzSupport.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "state/DocumentNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput(DocumentNames::BACnetSlave, data, size);
    Fuzz::readChecked([&] {
        for (const auto required :
            { BACnetSlaveDocument::Required::AllButSwap, BACnetSlaveDocument::Required::TypeUnitAndName }) {
            BACnetSlaveDocument doc;
            if (!BACnetSlaveDocument::load(path, doc, required).ok)
                continue;
            for (const bool descLength : { false, true }) {
                if (const auto failure = BACnetSlave::check(doc, descLength))
                    BACnetSlave::failureMessage(*failure, Fuzz::texts());
            }
            doc.toBytes();
        }
        Fuzz::compileConfiguration();
    });
    return 0;
}
