// A language file laid over the English text table.
#include "FuzzSupport.h"

#include "texts/LangTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput("Language.lng", data, size);
    Fuzz::readChecked([&] {
        LangTable table = Fuzz::texts();
        table.Load_Lang_File(path);
    });
    return 0;
}
