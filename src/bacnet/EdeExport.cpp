/*
 * Builds the EDE export of the open configuration. It reads the device instance and the name
 * length from the parameter document, then turns each row of the object document's read table,
 * then its write table, into an object line whose instance comes from a per-type counter. Those
 * lines are rendered either as one device-layout file or as a 2.3-layout file with a units file
 * and an object-type file beside it. Every cell taken from the documents passes through edeCell,
 * and every file is encoded in the system code page with CRLF line ends. Save_EDE_File reads both
 * documents before building any bytes, then hands all files to FileWrite::replaceTogether in one
 * call.
 */
#include "bacnet/EdeExport.h"
#include "bacnet/ObjectTypes.h"
#include "state/DeviceFacts.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EngineeringUnits.h"
#include "core/CellCommands.h"
#include "core/FileWrite.h"
#include "core/Numbers.h"
#include "parameters/ParGenDocument.h"
#include "platform/Clock.h"
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <map>

namespace EdeExport {

namespace {

// Pads values below 10 with a leading zero and leaves the rest as they are: 7 gives "07", 42 gives
// "42".
QString twoDigits(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

const QString crlf = QStringLiteral("\r\n");

// The code page the tools on this computer expect for a file without a
// byte-order mark.
QByteArray inSystemCodePage(const QString& text)
{
    QStringEncoder encoder(QStringEncoder::System);
    return encoder.encode(text);
}

// A cell as the unquoted EDE files can hold it: a ";" inside it becomes ","
// rather than split it, and a control character (a line break or a tab,
// which only a document edited by hand can hold) becomes a blank rather
// than end the line.
QString edeCell(const QString& cell) { return controlsAsBlanks(cell).replace(u';', u','); }

// One line of a 2.3 file: the cells padded with empty ones to the file's
// width and joined by ";".
QString ede23Line(QStringList cells, int width)
{
    // Pads but never cuts, so a list longer than width keeps all its cells. A one-cell title at
    // width 16 ends with 15 semicolons.
    while (cells.size() < width)
        cells.append(QString());
    for (QString& cell : cells)
        cell = edeCell(cell);
    return cells.join(QLatin1Char(';')) + crlf;
}

const int Ede23Width = 16;
const int CompanionWidth = 2;

// A companion file: its two comment lines, then one "code;name" line per code.
QByteArray companionBytes(const QString& title, const QString& columns, const std::map<int, QString>& names)
{
    // The columns text is split on ";" so that "#Code;Name" fills both cells; the title line gets
    // one empty cell and so ends in ";".
    QString text
        = ede23Line({ title }, CompanionWidth) + ede23Line(columns.split(QLatin1Char(';')), CompanionWidth);
    // std::map walks its keys in ascending order, so the companion lines are sorted by code and
    // each code appears once.
    for (const auto& [code, name] : names)
        text += ede23Line({ QString::number(code), name }, CompanionWidth);
    return inSystemCodePage(text);
}

// The path of a companion file: fileName's last suffix replaced by the ending.
QString companionPath(const QString& fileName, const char* ending)
{
    const QFileInfo info(fileName);
    // completeBaseName drops only the last suffix, so "plant.v2.csv" gives "plant.v2_Units.csv" in
    // the same directory.
    return info.dir().filePath(info.completeBaseName() + QLatin1String(ending));
}

} // namespace

EdeDevice EDE_Device(const ParGenLoad& parGen)
{
    EdeDevice device;
    // The stored texts: a missing or unreadable element leaves the default.
    const int type = ParGen::toInt(parGen.stored(QStringLiteral("BACnet_Type")).value_or(QString()), 0);
    const QString instanceElement
        = type == 1 ? QStringLiteral("BACnet_Ser_DEV_IDE") : QStringLiteral("BACnet_DEV_IDE");
    if (const auto instance = parGen.stored(instanceElement))
        device.instance = *instance;
    device.nameLength = DeviceFacts::nameLength(parGen.longObjectNames());
    return device;
}

bool Read_EDE_Device(const QString& parGenPath, EdeDevice& device, QString* error)
{
    // Resets first, so a caller whose read fails holds the defaults, not values from an earlier
    // call.
    device = {};
    const ParGenLoad parGen = ParGen::load(parGenPath);
    if (!parGen.ok()) {
        if (error)
            *error = parGen.error;
        return false;
    }
    device = EDE_Device(parGen);
    return true;
}

int EDE_Object_Type(const QString& dataType)
{
    const ObjectTypes::Type* type = ObjectTypes::byUpperName(dataType.trimmed().toUpper());
    // A known type whose bacnetCode is negative also gives 0, like an unknown text.
    return type && type->bacnetCode >= 0 ? type->bacnetCode : 0;
}

int InstanceCounters::Next_EDE_Instance(int objectType)
{
    // A number that is not a known type's is counted as Analog Input.
    const ObjectTypes::Type* type = ObjectTypes::byBacnetCode(objectType);
    // The post-increment returns the current count, so the first object of a type gets 0 and the
    // next gets 1. Codes that are not a known type's all share the Analog Input counter.
    return m_next[size_t(type ? type->id : ObjectTypes::Id::AnalogInput)]++;
}

QString EDE_Timestamp(const QDateTime& now)
{
    const QDateTime local = now.toLocalTime();
    const QTime t = local.time();
    const QDate d = local.date();
    return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()) + QLatin1Char(':')
        + twoDigits(t.second()) + QLatin1Char(' ') + twoDigits(d.day()) + QLatin1Char('/')
        + twoDigits(d.month()) + QLatin1Char('/') + twoDigits(d.year());
}

bool Collect_EDE_Objects(
    const QString& objectDocPath, const EdeDevice& device, QList<TBACnet_EDE_Obj>& objects, QString* error)
{
    // Cleared before loading, so a failure leaves an empty list.
    objects.clear();
    // Only the type, the unit and the name are required, so a row missing Position or Length still
    // exports.
    const auto loaded = BACnetSlave::load(objectDocPath, BACnetSlave::Required::TypeUnitAndName);
    if (!loaded.ok()) {
        if (error)
            *error = loaded.error;
        return false;
    }
    objects = EDE_Objects(loaded.document, device);
    return true;
}

QList<TBACnet_EDE_Obj> EDE_Objects(const BACnetSlaveDocument& doc, const EdeDevice& device)
{
    QList<TBACnet_EDE_Obj> objects;
    objects.reserve(doc.read.size() + doc.write.size());
    // One counter set serves both tables. If the read table holds two rows of a type and the write
    // table one more, they get instances 0, 1 and 2.
    InstanceCounters counters;
    for (BACnetTable table : { BACnetTable::Read, BACnetTable::Write }) {
        for (const BACnetObjectRow& row : doc.rows(table)) {
            const int type = EDE_Object_Type(row.Data_Type);
            TBACnet_EDE_Obj o;
            o.DevObjInstance = device.instance;
            // Only ObjectName and Description are cut. With a name length of 16 and a 20-character
            // mnemonic, the Keyname keeps all 20 characters.
            o.ObjectName = row.Mnemonic.left(device.nameLength);
            o.ObjectType = QString::number(type);
            o.ObjectInstance = QString::number(counters.Next_EDE_Instance(type));
            o.Keyname
                = device.instance + QLatin1Char('_') + row.Mnemonic + QLatin1Char('_') + o.ObjectInstance;
            o.Description = o.ObjectName;
            o.UnitCode = row.Eng_Unit;
            // Settable reaches the file only in the 2.3 layout, as Y or N.
            o.Settable = table == BACnetTable::Write;
            objects.append(o);
        }
    }
    return objects;
}

QByteArray EDE_File_Bytes(
    const QString& configurationName, const QString& timestamp, const QList<TBACnet_EDE_Obj>& objects)
{
    QString text;
    text.reserve(400 + objects.size() * 100);
    // Each header line carries six trailing semicolons. Only the configuration name and the
    // timestamp pass through edeCell; the other header texts are fixed.
    text += QStringLiteral("PROJECT_NAME; Velmora--") + edeCell(configurationName) + QStringLiteral(";;;;;;")
        + crlf;
    text += QStringLiteral("VERSION_OF_REFERENCEFILE;1.0;;;;;;") + crlf;
    text
        += QStringLiteral("TIMESTAMP_OF_LAST_CHANGE;") + edeCell(timestamp) + QStringLiteral(";;;;;;") + crlf;
    text += QStringLiteral("AUTHOR_OF_LAST_CHANGE;Velmora;;;;;;") + crlf;
    text += QStringLiteral("VERSION_OF_LAYOUT;2;;;;;;") + crlf;
    text += QStringLiteral("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;") + crlf;
    text += QStringLiteral(
                "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                "unit-code;")
        + crlf;
    for (const TBACnet_EDE_Obj& o : objects) {
        // Each of the seven fields is followed by ";", so an object line ends with ";" before
        // CRLF. Settable has no column in this layout.
        for (const QString* field : { &o.Keyname, &o.DevObjInstance, &o.ObjectName, &o.ObjectType,
                 &o.ObjectInstance, &o.Description, &o.UnitCode }) {
            text += edeCell(*field);
            text += QLatin1Char(';');
        }
        text += crlf;
    }
    return inSystemCodePage(text);
}

QString EDE23_Timestamp(const QDateTime& now)
{
    return now.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QByteArray EDE23_File_Bytes(
    const QString& configurationName, const QString& timestamp, const QList<TBACnet_EDE_Obj>& objects)
{
    QString text;
    text.reserve(1000 + objects.size() * 120);
    // Each key line goes through ede23Line and is padded to 16 cells, as the 2.3 template
    // requires.
    text += ede23Line({ QStringLiteral("# Engineering-Data-Exchange - B.I.G.-EU") }, Ede23Width);
    text += ede23Line(
        { QStringLiteral("PROJECT_NAME"), QStringLiteral(" Velmora--") + configurationName }, Ede23Width);
    text += ede23Line({ QStringLiteral("VERSION_OF_REFERENCEFILE"), QStringLiteral("1.0") }, Ede23Width);
    text += ede23Line({ QStringLiteral("TIMESTAMP_OF_LAST_CHANGE"), timestamp }, Ede23Width);
    text += ede23Line({ QStringLiteral("AUTHOR_OF_LAST_CHANGE"), QStringLiteral("Velmora") }, Ede23Width);
    text += ede23Line({ QStringLiteral("VERSION_OF_LAYOUT"), QStringLiteral("2.3") }, Ede23Width);
    // These two lines are written as literals that already hold 16 cells, so they skip the
    // padding.
    text += QStringLiteral("#mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;optional;"
                           "optional;optional;optional;optional;optional;optional;optional;optional")
        + crlf;
    text += QStringLiteral(
                "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                "present-value-default;min-present-value;max-present-value;settable;supports COV;"
                "hi-limit;low-limit;state-text-reference;unit-code;vendor-specific-address")
        + crlf;
    for (const TBACnet_EDE_Obj& o : objects) {
        const QString settable = o.Settable ? QStringLiteral("Y") : QStringLiteral("N");
        const QString none;
        // Fifteen cells are given, with settable tenth and the unit code fifteenth; the padding
        // adds the empty vendor-specific-address cell.
        text += ede23Line({ o.Keyname, o.DevObjInstance, o.ObjectName, o.ObjectType, o.ObjectInstance,
                              o.Description, none, none, none, settable, none, none, none, none, o.UnitCode },
            Ede23Width);
    }
    return inSystemCodePage(text);
}

QByteArray EDE23_Units_Bytes(const QList<TBACnet_EDE_Obj>& objects)
{
    std::map<int, QString> names;
    for (const TBACnet_EDE_Obj& o : objects) {
        // Only the codes of the unit catalogue have a name to give.
        if (!Numbers::isDigits(o.UnitCode))
            continue;
        // Only a UnitCode that Numbers::isDigits accepts gets here.
        const int code = o.UnitCode.toInt();
        // Codes past EngineeringUnits::LastCode have no catalogue text and are left out; repeated
        // codes collapse to one entry.
        if (code <= EngineeringUnits::LastCode)
            names[code] = EngineeringUnits::Desc_Unit(code);
    }
    return companionBytes(
        QStringLiteral("#Encoding of BACnet Engineering Units"), QStringLiteral("#Code;Unit Text"), names);
}

QByteArray EDE23_ObjTypes_Bytes(const QList<TBACnet_EDE_Obj>& objects)
{
    std::map<int, QString> names;
    for (const TBACnet_EDE_Obj& o : objects) {
        // The export writes every type code as QString::number does.
        const ObjectTypes::Type* t = ObjectTypes::byBacnetCode(o.ObjectType.toInt());
        // Writing the number back and comparing it skips any text toInt reads loosely: "abc" reads
        // as 0 but is not "0", and "007" reads as 7 but is not "7".
        if (t && o.ObjectType == QString::number(t->bacnetCode))
            names[t->bacnetCode] = QLatin1String(t->stored);
    }
    return companionBytes(
        QStringLiteral("#Encoding of BACnet Object Types"), QStringLiteral("#Code;Object Type"), names);
}

QStringList EDE_Output_Files(const QString& fileName, EdeLayout layout)
{
    // The device layout writes only the file itself.
    if (layout == EdeLayout::Device)
        return { fileName };
    // The paths are in the order Save_EDE_File indexes them: the EDE file, then units, then object
    // types.
    return { fileName, companionPath(fileName, "_Units.csv"), companionPath(fileName, "_ObjTypes.csv") };
}

bool Save_EDE_File(
    const QString& fileName, const AppState& state, const Clock& clock, QString* error, EdeLayout layout)
{
    // Read and collect everything first, so a bad document leaves no
    // half-written file behind.
    EdeDevice device;
    // Both reads happen before any bytes are built, so a failing document stops the export with
    // nothing written.
    if (!Read_EDE_Device(state.parGenPath(), device, error))
        return false;
    QList<TBACnet_EDE_Obj> objects;
    if (!Collect_EDE_Objects(state.bacnetSlavePath(), device, objects, error))
        return false;
    const QStringList paths = EDE_Output_Files(fileName, layout);
    if (layout == EdeLayout::Device) {
        // The device layout takes its timestamp from EDE_Timestamp; the 2.3 branch below uses
        // EDE23_Timestamp.
        return FileWrite::replaceTogether(
            { { paths.at(0), EDE_File_Bytes(state.Project_Name, EDE_Timestamp(clock.now()), objects) } },
            error);
    }
    // All three files go to replaceTogether in one call, so they are replaced together.
    return FileWrite::replaceTogether(
        { { paths.at(0), EDE23_File_Bytes(state.Project_Name, EDE23_Timestamp(clock.now()), objects) },
            { paths.at(1), EDE23_Units_Bytes(objects) }, { paths.at(2), EDE23_ObjTypes_Bytes(objects) } },
        error);
}

} // namespace EdeExport
