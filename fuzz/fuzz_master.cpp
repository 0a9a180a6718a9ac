// The BACnet master document as its editor reads, checks and saves it, for
// each BACnet type (which decides the key column).
#include "FuzzSupport.h"

#include "bacnet/MasterAccessCheck.h"
#include "bacnet/MasterAccessDocument.h"
#include "state/DocumentNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput(DocumentNames::BACnetMaster, data, size);
    Fuzz::readChecked([&] {
        const Loaded<MasterAccess::Document> loaded = MasterAccess::load(path);
        if (!loaded.ok())
            return;
        for (const int bacnetType : { 0, 1, 2 }) {
            if (const auto failure = MasterAccess::check(loaded.document, bacnetType))
                failure->message(Fuzz::texts());
            MasterAccess::toBytes(MasterAccess::usedRows(loaded.document, bacnetType));
        }
    });
    return 0;
}
