/*
 * Reads the payload size and port mode from the parameter document, and checks before a device
 * update that the enabled uplink rules fit. readLoRaLimits fills LoRaLimits, which both
 * Check_Config_LoraWAN and LoRaAccess::openForEditing start from. Check_Config_LoraWAN reads the
 * rules XML itself instead of through LoRaAccess::load, so a missing downlink section goes
 * unnoticed.
 */
#include "lorawan/PayloadCheck.h"

#include "core/XmlFile.h"
#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenDocument.h"
#include "texts/MainWindowTexts.h"

LoRaLimits readLoRaLimits(const QString& parGenPath)
{
    LoRaLimits limits;
    const ParGenLoad load = ParGen::load(parGenPath);
    if (!load.ok()) {
        limits.error = load.error;
        return limits;
    }
    if (const auto size = load.stored(QStringLiteral("LoRa_Payload_Size")))
        limits.MaxPayloadSize = ParGen::toInt(*size, 0);
    if (const auto port = load.stored(QStringLiteral("LoRa_FPort")))
        limits.FPortFixed = port->trimmed().toUpper() != QLatin1String("VARIABLE");
    return limits;
}

PayloadCheckResult Check_Config_LoraWAN(const QString& parGenPath, const QString& rulesPath)
{
    PayloadCheckResult result;
    const LoRaLimits limits = readLoRaLimits(parGenPath);
    if (!limits.error.isEmpty()) {
        result.error = limits.error;
        return result;
    }

    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(rulesPath, xml);
    if (loaded.missing)
        return result;
    if (!loaded.ok) {
        result.error = loaded.error;
        return result;
    }
    const pugi::xml_node uplink = XmlFile::rootElement(xml).child(LoRaAccess::UplinkSection);
    if (!uplink) {
        result.error = QStringLiteral("%1: the element %2 is missing")
                           .arg(rulesPath, QString::fromLatin1(LoRaAccess::UplinkSection));
        return result;
    }
    const qint64 maxBytes = rulePayloadLimit(limits.MaxPayloadSize);
    for (pugi::xml_node row = uplink.child("row"); row; row = row.next_sibling("row")) {
        if (XmlFile::text(row.attribute("Enable")) != QLatin1String("Y"))
            continue;
        const pugi::xml_attribute numByte = row.attribute("NumByte");
        const int bytes = numByte ? ParGen::toInt(XmlFile::text(numByte), -1) : -1;
        // Example: with LoRa_Payload_Size 51 the limit is 49, so the first enabled rule with
        // NumByte 50 stops the update.
        if (bytes < 0 || bytes > maxBytes) {
            result.failure = Failure::of(MainWindowText::NumByteOverPayload);
            return result;
        }
    }
    return result;
}
