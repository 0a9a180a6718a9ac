// An EDE file imported into the master rules, every object as a read and a
// write rule.
#include "FuzzSupport.h"

#include "bacnet/EdeImport.h"
#include "bacnet/MasterAccessDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::writeInput("import.csv", data, size);
    Fuzz::readChecked([&] {
        QList<TBACnet_Var> vars = EdeImport::Load_EDE_File(path);
        for (TBACnet_Var& v : vars)
            v.import = v.read = v.write = true;
        TableData read = MasterAccess::emptyTable(MasterAccess::TableRows, MasterAccess::ReadColumnCount);
        TableData write = MasterAccess::emptyTable(MasterAccess::TableRows, MasterAccess::WriteColumnCount);
        EdeImport::fillTables(read, write, vars, QStringLiteral("192.168.0.7"), MasterAccess::keyColumn(0));
    });
    return 0;
}
