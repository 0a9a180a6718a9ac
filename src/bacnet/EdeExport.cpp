#include "bacnet/EdeExport.h"

#include "app/AppState.h"
#include "bacnet/BACnetSlaveDocument.h"
#include "core/XmlFile.h"
#include "parameters/ParGenDocument.h"
#include "platform/Clock.h"

#include <QStringEncoder>

namespace EdeExport {

namespace {

// Data_Type in upper case -> BACnet object type number. The position in this
// table is also the index of the type's instance counter.
struct ObjectType {
    const char* name;
    int number;
};

constexpr ObjectType objectTypes[] = {
    { "ANALOG INPUT", 0 },
    { "ANALOG OUT", 1 },
    { "ANALOG VALUE", 2 },
    { "BINARY INPUT", 3 },
    { "BINARY OUT", 4 },
    { "BINARY VALUE", 5 },
    { "MULTI STATE INPUT", 13 },
    { "MULTI STATE OUTPUT", 14 },
    { "MULTI STATE VALUE", 19 },
    { "LIFE SAFETY POINT", 21 },
    { "LIFE SAFETY ZONE", 22 },
    { "ACCUMULATOR", 23 },
    { "ACCESS DOOR", 30 },
    { "CHARACTERSTRING VALUE", 40 },
    { "DATETIME VALUE", 44 },
    { "INTEGER VALUE", 45 },
    { "LARGE ANALOG VALUE", 46 },
    { "POSITIVE INTEGER VALUE", 48 },
};
static_assert(std::size(objectTypes) == 18);

QString twoDigits(int n) { return n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n); }

} // namespace

bool Read_EDE_Device(const QString& parGenPath, EdeDevice& device, QString* error)
{
    device = {};
    const ParGenLoad parGen = loadParGen(parGenPath);
    if (!parGen.ok) {
        if (error)
            *error = parGen.error;
        return false;
    }
    // The stored texts: a missing or unreadable element leaves the value as it was.
    const int type = ParGen::toInt(parGen.stored(QStringLiteral("BACnet_Type")).value_or(QString()), 0);
    const QString instanceElement
        = type == 1 ? QStringLiteral("BACnet_Ser_DEV_IDE") : QStringLiteral("BACnet_DEV_IDE");
    if (const auto instance = parGen.stored(instanceElement))
        device.instance = *instance;
    if (parGen.stored(QStringLiteral("BACnet_Desc_Chars_Limit")) == QStringLiteral("1"))
        device.nameLength = 32;
    return true;
}

int EDE_Object_Type(const QString& dataType)
{
    const QString key = dataType.trimmed().toUpper();
    for (const ObjectType& t : objectTypes) {
        if (key == QLatin1String(t.name))
            return t.number;
    }
    return 0;
}

int InstanceCounters::Next_EDE_Instance(int objectType)
{
    for (size_t i = 0; i < std::size(objectTypes); ++i) {
        if (objectTypes[i].number == objectType)
            return m_next[i]++;
    }
    return m_next[0]++; // not a type number of the table: counted as Analog Input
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
    objects.clear();
    BACnetSlaveDocument doc;
    const auto loaded
        = BACnetSlaveDocument::load(objectDocPath, doc, BACnetSlaveDocument::Required::TypeUnitAndName);
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return false;
    }
    InstanceCounters counters;
    for (BACnetTable table : { BACnetTable::Read, BACnetTable::Write }) {
        for (const BACnetObjectRow& row : doc.rows(table)) {
            const int type = EDE_Object_Type(row.Data_Type);
            TBACnet_EDE_Obj o;
            o.DevObjInstance = device.instance;
            o.ObjectName = row.Mnemonic.left(device.nameLength);
            o.ObjectType = QString::number(type);
            o.ObjectInstance = QString::number(counters.Next_EDE_Instance(type));
            o.Keyname
                = device.instance + QLatin1Char('_') + row.Mnemonic + QLatin1Char('_') + o.ObjectInstance;
            o.Description = o.ObjectName;
            o.UnitCode = row.Eng_Unit;
            objects.append(o);
        }
    }
    return true;
}

QByteArray EDE_File_Bytes(
    const QString& configurationName, const QString& timestamp, const QList<TBACnet_EDE_Obj>& objects)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text.reserve(400 + objects.size() * 100);
    text += QStringLiteral("PROJECT_NAME; Velmora--") + configurationName + QStringLiteral(";;;;;;") + crlf;
    text += QStringLiteral("VERSION_OF_REFERENCEFILE;1.0;;;;;;") + crlf;
    text += QStringLiteral("TIMESTAMP_OF_LAST_CHANGE;") + timestamp + QStringLiteral(";;;;;;") + crlf;
    text += QStringLiteral("AUTHOR_OF_LAST_CHANGE;Velmora;;;;;;") + crlf;
    text += QStringLiteral("VERSION_OF_LAYOUT;2;;;;;;") + crlf;
    text += QStringLiteral("# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;") + crlf;
    text += QStringLiteral(
                "# keyname;device obj.-instance;object-name;object-type;object-instance;description;"
                "unit-code;")
        + crlf;
    for (const TBACnet_EDE_Obj& o : objects) {
        for (const QString* field : { &o.Keyname, &o.DevObjInstance, &o.ObjectName, &o.ObjectType,
                 &o.ObjectInstance, &o.Description, &o.UnitCode }) {
            text += *field;
            text += QLatin1Char(';');
        }
        text += crlf;
    }
    // The code page the tools on this computer expect for a file without a
    // byte-order mark.
    QStringEncoder encoder(QStringEncoder::System);
    return encoder.encode(text);
}

bool Save_EDE_File(const QString& fileName, const AppState& state, const Clock& clock, QString* error)
{
    // Read and collect everything first, so a bad document leaves no
    // half-written file behind.
    EdeDevice device;
    if (!Read_EDE_Device(state.parGenPath(), device, error))
        return false;
    QList<TBACnet_EDE_Obj> objects;
    if (!Collect_EDE_Objects(state.bacnetSlavePath(), device, objects, error))
        return false;
    const QByteArray bytes = EDE_File_Bytes(state.Project_Name, EDE_Timestamp(clock.now()), objects);
    return XmlFile::writeFileAtomically(fileName, bytes, error);
}

} // namespace EdeExport
