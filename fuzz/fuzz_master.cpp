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
        MasterAccess::Document doc;
        if (!MasterAccess::load(path, doc).ok)
            return;
        for (const int bacnetType : { 0, 1, 2 }) {
            MasterAccess::Controllo_dati(doc.read, doc.write, bacnetType);
            const int key = MasterAccess::keyColumn(bacnetType);
            MasterAccess::toBytes(doc.read, MasterAccess::tableEnd(doc.read, key), doc.write,
                MasterAccess::tableEnd(doc.write, key));
        }
    });
    return 0;
}
