#pragma once
#include "bacnet/MasterAccessDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One object of an EDE file, offered for import into the master rules.
struct TBACnet_Var {
    QString keyname;
    int device_obj_instance = -1;
    QString object_name;
    int object_type = -1;
    int object_instance = -1;
    QString description;
    QString present_value_default;
    QString min_present_value;
    QString max_present_value;
    bool commandable = false; // the EDE file marks it settable
    bool support_COV = false;
    QString hi_limit;
    QString low_limit;
    QString stete_text_reference;
    QString unit_code;
    QString vendor_specific_address;
    // The user's choice: import the object, as a read rule, as a write rule.
    bool import = false;
    bool read = false;
    bool write = false;
};

namespace EdeImport {

// The importable objects of an EDE file, in file order. A file that cannot
// be read gives an empty list and the reason in error; a file without a
// column description line gives an empty list. The cells are separated by
// ';' or, when the column-title line uses it, by ','.
QList<TBACnet_Var> Load_EDE_File(const QString& path, QString* error = nullptr);
// The same on the file's bytes.
QList<TBACnet_Var> parseEdeBytes(const QByteArray& bytes);

// Whether objects of this type number can be imported.
bool importableType(int objectType);
// Object type name of a type number as the rule tables spell it ("Analog Input").
QString objectTypeName(int objectType);
// Bytes the present value of this type takes in the data area.
int nByteOfType(int objectType);
// Data type of the present value when it is written ("Real").
QString dataTypeName(int objectType);

struct FillResult {
    int readRows = 0; // rows added to the read table
    int writeRows = 0; // rows added to the write table
    int notImported = 0; // chosen variables that did not fit completely
};

// Adds a read and/or a write rule for every chosen variable, in list order,
// into the free rows of the tables (a row is free when its key cell is
// empty). Each rule takes the next free bytes of its own table's data area,
// after the last byte any rule of that table uses: read and write rules
// address the data areas of their two directions.
FillResult fillTables(
    TableData& read, TableData& write, const QList<TBACnet_Var>& vars, const QString& idOrIp, int keyColumn);

} // namespace EdeImport
