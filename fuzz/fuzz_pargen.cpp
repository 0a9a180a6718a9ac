// The parameter document as the editor, the payload check, the image
// compiler and the EDE export read it.
#include "FuzzSupport.h"

#include "parameters/ParGenCheck.h"
#include "state/DocumentNames.h"
#include "texts/LangTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput(DocumentNames::ParGen, data, size);
    Fuzz::readChecked([&] {
        const ParGenLoad load = ParGen::load(path);
        if (load.ok()) {
            if (const auto failure = ParGen::check(load.document))
                failure->message(Fuzz::texts());
        }
        Fuzz::compileConfiguration();
    });
    return 0;
}
