#include "projects/ProjectFolders.h"

#include "app/AppState.h"

#include <QDir>
#include <QFileInfo>

namespace ProjectFolders {

const QStringList &documentNames()
{
    static const QStringList names = {
        QStringLiteral("ParGen.xml"),
        QStringLiteral("LoRaWAN_SetAccess.xml"),
        QStringLiteral("ModbusM_SetAccess.xml"),
        QStringLiteral("M_Bus.xml"),
        QStringLiteral("ModbusTCPM_SetAccess.xml"),
        QStringLiteral("CAN_Rec_Frames.xml"),
        QStringLiteral("CAN_Send_Frames.xml"),
        QStringLiteral("SDO_Server_CANopen.xml"),
        QStringLiteral("SDO_Client_CANopen.xml"),
        QStringLiteral("PDO_CANopen.xml"),
        QStringLiteral("DNETM_Net.xml"),
        QStringLiteral("DNETM_DefOff.xml"),
        QStringLiteral("J1939_Rec_Frames.xml"),
        QStringLiteral("J1939_Send_Frames.xml"),
        QStringLiteral("NMEA_Rec_Frames.xml"),
        QStringLiteral("NMEA_Send_Frames.xml"),
        QStringLiteral("DMX_Default_Values.xml"),
        QStringLiteral("KNX_SetAccess.xml"),
        QStringLiteral("BACnet_Slave_SetAccess.xml"),
        QStringLiteral("BACnet_Master_Access.xml"),
        QStringLiteral("EtherNetIP_Master_Rules.xml"),
        QStringLiteral("IEC_61850_Client.xml"),
        QStringLiteral("TLS_Known_Cert.xml"),
        QStringLiteral("IEC61850_Variables.xml"),
        QStringLiteral("MQTT_Set_Topic.xml"),
        QStringLiteral("OPC_UA_Client.xml"),
        QStringLiteral("OPC_UA_Server.xml"),
        QStringLiteral("S7_Protocol.xml"),
        QStringLiteral("SNMP_Manager.xml"),
        QStringLiteral("SNMP_Trap.xml"),
    };
    return names;
}

void Set_Files(AppState &state)
{
    state.Doc_Paths.clear();
    const QDir dir(state.Project_Path);
    for (const QString &name : documentNames())
        state.Doc_Paths.append(state.Project_Path.isEmpty() ? QString() : dir.filePath(name));
}

namespace {

// A name that would reach outside "PROJECTS" (a separator, "." or ".."), or
// a hidden folder that the open dialog would never list (a leading ".").
bool unusableFolderName(const QString &name)
{
    return name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\'));
}

} // namespace

int createConfiguration(const QString &projectsDir, const QString &name)
{
    if (name.isEmpty())
        return 107;
    if (unusableFolderName(name) || name.contains(QChar(0)))
        return 105;
    const QDir projects(projectsDir);
    const QString path = projects.filePath(name);
    const QFileInfo existing(path);
    if (existing.isDir())
        return 106;
    // A file of that name leaves no room for the folder.
    if (existing.exists() || existing.isSymLink())
        return 105;
    if (!projects.mkdir(name))
        return 105;
    QDir(path).mkpath(QStringLiteral("bin"));
    return 0;
}

QStringList listConfigurations(const QString &projectsDir)
{
    return QDir(projectsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
}

int Search_Open_Conf(const QStringList &list, const QString &name)
{
    // The exact spelling wins over one that differs only in case.
    if (const qsizetype exact = list.indexOf(name); exact >= 0)
        return int(exact);
    // Only the letters a-z and A-Z are compared without regard to case.
    auto asciiLower = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
    };
    for (int i = 0; i < list.size(); ++i) {
        const QString &entry = list.at(i);
        if (entry.size() != name.size())
            continue;
        bool same = true;
        for (qsizetype k = 0; k < entry.size() && same; ++k)
            same = asciiLower(entry.at(k)) == asciiLower(name.at(k));
        if (same)
            return i;
    }
    return -1;
}

} // namespace ProjectFolders
