#include "lorawan/LoRaAccessDocument.h"

#include "core/XmlFile.h"

#include <pugixml.hpp>

namespace LoRaAccess {

namespace {

constexpr RuleColumn Uplink[] = {
    { "Enable", "Y", true, 1217, 1225 },
    { "StartByte", "", false, 1218, 1226 },
    { "NumByte", "", false, 1219, 1227 },
    { "OnChange", "N", true, 1220, 1228 },
    { "OnCMD", "N", true, 1221, 1229 },
    { "OnTimer", "N", true, 1222, 1230 },
    { "Time", "", false, 1223, 1231 },
    { "FPort", "", false, 1250, 1251 },
    { "Mnemonic", "", false, 1224, 1232 },
};

constexpr RuleColumn Downlink[] = {
    { "Enable", "Y", true, 1234, 1238 },
    { "StartByte", "", false, 1235, 1239 },
    { "NumByte", "", false, 1236, 1240 },
    { "FPort", "", false, 1252, 1253 },
    { "Mnemonic", "", false, 1237, 1241 },
};

// Start Byte is column 2 in both tables.
constexpr int StartByteColumn = 2;
constexpr int EnableColumn = 1;

} // namespace

std::span<const RuleColumn> uplinkColumns() { return Uplink; }
std::span<const RuleColumn> downlinkColumns() { return Downlink; }

TableData emptyTable(std::span<const RuleColumn> columns, int rows)
{
    TableData table(rows, int(columns.size()));
    for (int c = 1; c <= int(columns.size()); ++c)
        table.setCheckBoxColumn(c, columns[size_t(c - 1)].checkBox);
    const QString yes = QStringLiteral("Y");
    for (int r = 1; r <= rows; ++r)
        table.setCell(r, EnableColumn, yes);
    return table;
}

int endOfTable(const TableData& table)
{
    for (int r = 1; r <= table.rowCount(); ++r) {
        if (table.cell(r, StartByteColumn).trimmed().isEmpty())
            return r - 1;
    }
    return table.rowCount();
}

bool isEnabled(const TableData& table, int row)
{
    return table.cell(row, EnableColumn).trimmed() == QLatin1String("Y");
}

} // namespace LoRaAccess

using namespace LoRaAccess;

LoRaAccessRules emptyLoRaAccessRules(bool fPortFixed)
{
    const int rows = capacity(fPortFixed);
    return { emptyTable(uplinkColumns(), rows), emptyTable(downlinkColumns(), rows) };
}

namespace {

// Fills the table from the section's rows; returns how many did not fit.
int loadSection(const pugi::xml_node& section, std::span<const RuleColumn> columns, TableData& table)
{
    int row = 0;
    int notLoaded = 0;
    for (pugi::xml_node element = section.child("row"); element; element = element.next_sibling("row")) {
        if (++row > table.rowCount()) {
            ++notLoaded;
            continue;
        }
        for (int c = 1; c <= int(columns.size()); ++c) {
            const RuleColumn& column = columns[size_t(c - 1)];
            const pugi::xml_attribute a = element.attribute(column.attribute);
            table.setCell(row, c, a ? XmlFile::text(a) : QString::fromLatin1(column.missing));
        }
    }
    return notLoaded;
}

void saveSection(
    pugi::xml_node root, const char* name, std::span<const RuleColumn> columns, const TableData& table)
{
    pugi::xml_node section = root.append_child(name);
    const int end = endOfTable(table);
    for (int r = 1; r <= end; ++r) {
        pugi::xml_node row = section.append_child("row");
        for (int c = 1; c <= int(columns.size()); ++c)
            row.append_attribute(columns[size_t(c - 1)].attribute)
                .set_value(table.cell(r, c).toUtf8().constData());
    }
}

} // namespace

LoRaAccessLoad loadLoRaAccess(const QString& path, LoRaAccessRules& rules)
{
    LoRaAccessLoad result;
    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    if (loaded.missing) {
        result.ok = true;
        result.missing = true;
        return result;
    }
    if (!loaded.ok) {
        result.error = loaded.error;
        return result;
    }
    const pugi::xml_node root = XmlFile::rootElement(xml);
    const pugi::xml_node uplink = root.child(UplinkSection);
    const pugi::xml_node downlink = root.child(DownlinkSection);
    for (const auto& [section, name] :
        { std::pair { uplink, UplinkSection }, std::pair { downlink, DownlinkSection } }) {
        if (!section) {
            result.error
                = QStringLiteral("%1: the element %2 is missing").arg(path, QString::fromLatin1(name));
            return result;
        }
    }
    result.notLoaded = loadSection(uplink, uplinkColumns(), rules.uplink);
    result.notLoaded += loadSection(downlink, downlinkColumns(), rules.downlink);
    result.ok = true;
    return result;
}

namespace {

void buildDocument(const LoRaAccessRules& rules, pugi::xml_document& xml)
{
    xml.reset();
    pugi::xml_node root = xml.append_child(RootName);
    xml.append_child(pugi::node_comment).set_value(VersionComment);
    saveSection(root, UplinkSection, uplinkColumns(), rules.uplink);
    saveSection(root, DownlinkSection, downlinkColumns(), rules.downlink);
}

} // namespace

QByteArray loRaAccessBytes(const LoRaAccessRules& rules)
{
    pugi::xml_document xml;
    buildDocument(rules, xml);
    return XmlFile::toBytes(xml);
}

bool saveLoRaAccess(const QString& path, const LoRaAccessRules& rules, QString* error)
{
    pugi::xml_document xml;
    buildDocument(rules, xml);
    return XmlFile::save(path, xml, error);
}
