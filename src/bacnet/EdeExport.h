#pragma once
#include "bacnet/ObjectTypes.h"
#include "state/DeviceFacts.h"
#include "state/EdeLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

struct AppState;
struct BACnetSlaveDocument;
struct ParGenLoad;
class Clock;

// The EDE file: a semicolon-separated list of every BACnet object of the open
// configuration, for building-management tools that want to learn the
// device's objects without scanning it.
namespace EdeExport {

// One object line, fields in column order.
struct TBACnet_EDE_Obj {
    QString Keyname; // device instance _ whole mnemonic _ object instance
    QString DevObjInstance; // the device instance text
    QString ObjectName; // the mnemonic cut to the name length
    QString ObjectType; // object type number in decimal
    QString ObjectInstance; // instance number in decimal
    QString Description; // same as ObjectName
    QString UnitCode; // Eng_Unit as stored
    bool Settable = false; // an object of the write table
    bool operator==(const TBACnet_EDE_Obj&) const = default;
};

// What the export takes from the parameter document.
struct EdeDevice {
    QString instance; // BACnet/IP or MS/TP device instance, as stored
    int nameLength = DeviceFacts::NameLength; // longer with the 32-character description option
};

// What the export takes from a parameter document already read; a missing
// element leaves its default.
EdeDevice EDE_Device(const ParGenLoad& parGen);
// A missing document or element leaves the defaults. False, with the
// reason, when the document exists but cannot be read.
bool Read_EDE_Device(const QString& parGenPath, EdeDevice& device, QString* error);

// Object type number of a Data_Type text (trimmed, any letter case); 0 for
// a text that names no known type.
int EDE_Object_Type(const QString& dataType);

// One instance counter per object type number, all starting at 0.
class InstanceCounters {
public:
    // The counter of that type number, then one more for the next call.
    int Next_EDE_Instance(int objectType);

private:
    std::array<int, ObjectTypes::Count> m_next {};
};

// "hh:mm:ss dd/MM/yyyy" in local time, the year without padding from 10 on.
QString EDE_Timestamp(const QDateTime& now);

// Reads the object document into objects: the read rows, then the write rows,
// each in document order. A missing document gives no objects. False, with
// the reason, when the document cannot be read.
bool Collect_EDE_Objects(
    const QString& objectDocPath, const EdeDevice& device, QList<TBACnet_EDE_Obj>& objects, QString* error);

// The object lines of a document already read, in the same order.
QList<TBACnet_EDE_Obj> EDE_Objects(const BACnetSlaveDocument& doc, const EdeDevice& device);

// The whole file as it is written: seven header lines and one line per
// object, CRLF after every line, in the system's code page without a
// byte-order mark. The cells are not quoted: a ";" inside a cell is written
// as ",", a control character (line break, tab) as a blank.
QByteArray EDE_File_Bytes(
    const QString& configurationName, const QString& timestamp, const QList<TBACnet_EDE_Obj>& objects);

// "dd.MM.yyyy hh:mm:ss" in local time, the timestamp of the 2.3 layout.
QString EDE23_Timestamp(const QDateTime& now);

// The whole file in the B.I.G.-EU 2.3 layout: a title line, the five key
// lines, the column description and titles, then one line per object. Every
// line has the template's sixteen cells, joined by ";" without quoting; a ";"
// inside a cell is written as ",", a control character as a blank. CRLF and
// code page as the device layout.
QByteArray EDE23_File_Bytes(
    const QString& configurationName, const QString& timestamp, const QList<TBACnet_EDE_Obj>& objects);
// The companion files of the 2.3 layout: two comment lines, then "code;name"
// for every unit code, or object type, the objects use, in code order.
QByteArray EDE23_Units_Bytes(const QList<TBACnet_EDE_Obj>& objects);
QByteArray EDE23_ObjTypes_Bytes(const QList<TBACnet_EDE_Obj>& objects);

// Every file an export to fileName writes: the EDE file, and for the 2.3
// layout "<name>_Units.csv" and "<name>_ObjTypes.csv" beside it, where
// <name> is fileName without its last suffix.
QStringList EDE_Output_Files(const QString& fileName, EdeLayout layout);

// Writes the EDE file of the open configuration to fileName, in the given
// layout, with its companion files. Nothing is written when the documents
// cannot be read; the files are replaced whole and together. False, with
// the reason, on any failure.
bool Save_EDE_File(const QString& fileName, const AppState& state, const Clock& clock, QString* error,
    EdeLayout layout = EdeLayout::Device);

} // namespace EdeExport
