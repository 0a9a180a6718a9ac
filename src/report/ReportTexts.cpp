// English wording of the commissioning report.
#include "report/ReportTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

using namespace ReportText;

// Pairs each ReportText number with its English string. Several strings are pieces meant to be
// joined with other text. "Uplink rule " and "Downlink rule " keep a trailing space for what
// follows them. PartlyOutside starts with a space so it can be appended to a caption.
// UnknownFileType ends in ": " because write() appends the rejected file name. An id left out of
// this array has no English wording in this table.
const Entry entries[] = {
    { Title, "Commissioning Report" },
    { Configuration, "Configuration" },
    { Written, "Written" },
    { Program, "Program" },
    { HostName, "Host name" },
    { BACnetDeviceName, "BACnet device name" },
    { BACnetDeviceInstance, "BACnet device instance" },
    { BACnetIpAddress, "BACnet/IP address" },
    { MstpMacAddress, "MS/TP MAC address" },
    { LoRaWANBand, "LoRaWAN band" },
    { Activation, "Activation" },
    { JoinEui, "JoinEUI" },
    { DeviceAddress, "Device address" },
    { ParametersSection, "Communication Parameters" },
    { UplinkRulesSection, "Uplink Rules" },
    { DownlinkRulesSection, "Downlink Rules" },
    { ReadObjectsSection, "Read Objects (BACnet reads, downlinks fill)" },
    { WriteObjectsSection, "Write Objects (BACnet writes, uplinks send)" },
    { InstanceHeader, "Instance" },
    { TriggersHeader, "Triggers" },
    { MessageLayoutsSection, "Message Layouts" },
    { MessageLayoutsNote,
        "For each enabled rule, the objects whose bytes lie inside its range, with their offset from the "
        "first byte of the payload, and the bytes of the range that no object uses." },
    { UplinkRule, "Uplink rule " },
    { DownlinkRule, "Downlink rule " },
    { OffsetHeader, "Offset" },
    { UnusedBytes, "Unused bytes (offsets)" },
    { NoUnusedBytes, "none" },
    { PartlyOutside, " (partly outside the rule)" },
    { NoObjectsInRule, "No object lies inside the bytes of this rule." },
    { NoRows, "None." },
    { DataAreasSection, "Data Areas and Review" },
    { BankFilesSection, "Bank Files" },
    { FileHeader, "File" },
    { SizeHeader, "Size (bytes)" },
    { Sha256Header, "SHA-256" },
    { TimeHeader, "Time" },
    { StatusHeader, "Status" },
    { UpToDate, "up to date" },
    { OlderThanDocuments, "older than the documents" },
    { Missing, "missing" },
    { KeysMasked, "The LoRaWAN keys are shown by their last four characters only." },
    { KeysWhole, "This report holds the LoRaWAN keys in full: keep it confidential." },
    { MainWindowButton, "Report" },
    { MainWindowButtonHint, "Write the configuration as a commissioning report, in PDF or HTML" },
    { WithKeysOption, "Include the LoRaWAN keys in full" },
    { PdfFileType, "PDF document" },
    { HtmlFileType, "HTML page" },
    { UnknownFileType, "A report is written as a .pdf, .html or .htm file, not as: " },
    { NotCompiled, "The documents do not compile now, so no bank file matches them: " },
    { BytesOfArea, "Bytes of the data area" },
    { PayloadLength, "Payload length (bytes)" },
};

// A namespace-scope object, so it is constructed during static initialization, before main runs.
// Both it and the entries array live for the whole program.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
