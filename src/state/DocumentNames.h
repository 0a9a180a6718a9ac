#pragma once
#include <QStringList>

// The file names of a configuration folder: the one place they are spelled.
namespace DocumentNames {

inline constexpr const char* ParGen = "ParGen.xml";
inline constexpr const char* LoRaWANAccess = "LoRaWAN_SetAccess.xml";
inline constexpr const char* BACnetSlave = "BACnet_Slave_SetAccess.xml";
inline constexpr const char* BACnetMaster = "BACnet_Master_Access.xml";

// Every document name of the configuration folder layout, in the order
// Set_Files assigns their paths. This model reads and writes four of them;
// the rest belong to other models and keep their places so the paths line up.
inline const QStringList& all()
{
    static const QStringList names = {
        QString::fromLatin1(ParGen),
        QString::fromLatin1(LoRaWANAccess),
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
        QString::fromLatin1(BACnetSlave),
        QString::fromLatin1(BACnetMaster),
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

} // namespace DocumentNames
