/*
 * Converts the access rules between their XML document and two TableData grids, and prepares what
 * the editor opens with. load reads every row element of both sections into tables sized to the
 * document. save and toBytes build a fresh document through buildDocument, writing only rows up to
 * endOfTable. openForEditing reads the payload limits first, then the rules, and copies them into
 * tables of the port mode's capacity. The Uplink and Downlink column lists supply the attribute
 * names, missing-value defaults and check-box flags for all of these steps.
 */
#include "lorawan/LoRaAccessDocument.h"

#include "core/XmlFile.h"
#include "lorawan/LoRaAccessTexts.h"
#include "texts/LangTable.h"

#include <pugixml.hpp>

#include <iterator>

namespace LoRaAccess {

namespace {

// Entry i is table column i+1: it must line up with UplinkColumn, and it also fixes the attribute
// order written to the file.
constexpr RuleColumn Uplink[] = {
    { "Enable", "Y", true, LoRaAccessText::UplinkEnableHeader, LoRaAccessText::UplinkEnableHint },
    { "StartByte", "", false, LoRaAccessText::UplinkStartByteHeader, LoRaAccessText::UplinkStartByteHint },
    { "NumByte", "", false, LoRaAccessText::UplinkNumByteHeader, LoRaAccessText::UplinkNumByteHint },
    { "OnChange", "N", true, LoRaAccessText::UplinkOnChangeHeader, LoRaAccessText::UplinkOnChangeHint },
    { "OnCMD", "N", true, LoRaAccessText::UplinkOnCmdHeader, LoRaAccessText::UplinkOnCmdHint },
    { "OnTimer", "N", true, LoRaAccessText::UplinkOnTimerHeader, LoRaAccessText::UplinkOnTimerHint },
    { "Time", "", false, LoRaAccessText::UplinkTimeHeader, LoRaAccessText::UplinkTimeHint },
    { "FPort", "", false, LoRaAccessText::UplinkFPortHeader, LoRaAccessText::UplinkFPortHint },
    { "Mnemonic", "", false, LoRaAccessText::UplinkMnemonicHeader, LoRaAccessText::UplinkMnemonicHint },
};

// Same layout as Uplink but without the timer columns; the order must match DownlinkColumn.
constexpr RuleColumn Downlink[] = {
    { "Enable", "Y", true, LoRaAccessText::DownlinkEnableHeader, LoRaAccessText::DownlinkEnableHint },
    { "StartByte", "", false, LoRaAccessText::DownlinkStartByteHeader,
        LoRaAccessText::DownlinkStartByteHint },
    { "NumByte", "", false, LoRaAccessText::DownlinkNumByteHeader, LoRaAccessText::DownlinkNumByteHint },
    { "FPort", "", false, LoRaAccessText::DownlinkFPortHeader, LoRaAccessText::DownlinkFPortHint },
    { "Mnemonic", "", false, LoRaAccessText::DownlinkMnemonicHeader, LoRaAccessText::DownlinkMnemonicHint },
};

// Start Byte is column 2 in both tables.
constexpr int StartByteColumn = 2;
// Enable is column 1 in both tables, so one constant serves both.
constexpr int EnableColumn = 1;

} // namespace

std::span<const RuleColumn> uplinkColumns() { return Uplink; }
std::span<const RuleColumn> downlinkColumns() { return Downlink; }

TableData emptyTable(std::span<const RuleColumn> columns, int rows)
{
    // Rows and columns are 1-based; rows is 0 for a section without any row element.
    TableData table(rows, int(columns.size()));
    for (int c = 1; c <= int(columns.size()); ++c)
        table.setCheckBoxColumn(c, columns[size_t(c - 1)].checkBox);
    const QString yes = QStringLiteral("Y");
    // Only Enable gets "Y"; the other cells, check-box columns included, stay as TableData creates
    // them.
    for (int r = 1; r <= rows; ++r)
        table.setCell(r, EnableColumn, yes);
    return table;
}

int endOfTable(const TableData& table)
{
    // Example: Start Bytes "0", "4", " ", "8" give 2. The blank third row ends the table, and the
    // fourth is ignored.
    for (int r = 1; r <= table.rowCount(); ++r) {
        if (table.cell(r, StartByteColumn).trimmed().isEmpty())
            return r - 1;
    }
    // No blank Start Byte means every row counts; a table with no rows gives 0.
    return table.rowCount();
}

bool isEnabled(const TableData& table, int row)
{
    return table.cell(row, EnableColumn).trimmed() == QLatin1String("Y");
}

LoRaAccessRules emptyRules(bool fPortFixed)
{
    // 256 rows with a fixed port and 223 with a variable one, for both directions.
    const int rows = capacity(fPortFixed);
    return { emptyTable(uplinkColumns(), rows), emptyTable(downlinkColumns(), rows) };
}

namespace {

// One table row per row of the section.
TableData loadSection(const pugi::xml_node& section, std::span<const RuleColumn> columns)
{
    const auto elements = section.children("row");
    // The element count sizes the table to the document. emptyTable's Enable "Y" is then
    // overwritten by each row's attribute or by the column default.
    TableData table = emptyTable(columns, int(std::distance(elements.begin(), elements.end())));
    int row = 0;
    for (const pugi::xml_node element : elements) {
        ++row;
        for (int c = 1; c <= int(columns.size()); ++c) {
            const RuleColumn& column = columns[size_t(c - 1)];
            const pugi::xml_attribute a = element.attribute(column.attribute);
            // A present but empty attribute stays empty; only an absent one takes the column
            // default.
            table.setCell(row, c, a ? XmlFile::text(a) : QString::fromLatin1(column.missing));
        }
    }
    return table;
}

void saveSection(
    pugi::xml_node root, const char* name, std::span<const RuleColumn> columns, const TableData& table)
{
    pugi::xml_node section = root.append_child(name);
    // Rows after the first blank Start Byte are left out of the file, which is why check reports
    // content found there.
    const int end = endOfTable(table);
    for (int r = 1; r <= end; ++r) {
        pugi::xml_node row = section.append_child("row");
        for (int c = 1; c <= int(columns.size()); ++c)
            row.append_attribute(columns[size_t(c - 1)].attribute)
                .set_value(table.cell(r, c).toUtf8().constData());
    }
}

void buildDocument(const LoRaAccessRules& rules, pugi::xml_document& xml)
{
    // reset drops any earlier content, so the document holds only the root, the comment and the
    // two sections.
    xml.reset();
    pugi::xml_node root = xml.append_child(RootName);
    // The comment is appended to the document, not to the root, so it follows the root element.
    xml.append_child(pugi::node_comment).set_value(VersionComment);
    saveSection(root, UplinkSection, uplinkColumns(), rules.uplink);
    saveSection(root, DownlinkSection, downlinkColumns(), rules.downlink);
}

} // namespace

Loaded<LoRaAccessRules> load(const QString& path)
{
    Loaded<LoRaAccessRules> result;
    pugi::xml_document xml;
    // A missing file is reported apart from an unreadable one, so the caller can tell "no rules
    // yet" from an error.
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    if (loaded.missing) {
        result.missing = true;
        return result;
    }
    if (!loaded.ok) {
        result.error = loaded.error;
        return result;
    }
    // wellFormed is set before the section check, so a readable file without a section is well
    // formed and still carries an error.
    result.wellFormed = true;
    const pugi::xml_node root = XmlFile::rootElement(xml);
    const pugi::xml_node uplink = root.child(UplinkSection);
    const pugi::xml_node downlink = root.child(DownlinkSection);
    // Uplink is checked first, so when both sections are missing the message names the uplink one.
    for (const auto& [section, name] :
        { std::pair { uplink, UplinkSection }, std::pair { downlink, DownlinkSection } }) {
        if (!section) {
            result.error
                = QStringLiteral("%1: the element %2 is missing").arg(path, QString::fromLatin1(name));
            return result;
        }
    }
    result.document = { loadSection(uplink, uplinkColumns()), loadSection(downlink, downlinkColumns()) };
    return result;
}

QByteArray toBytes(const LoRaAccessRules& rules)
{
    pugi::xml_document xml;
    buildDocument(rules, xml);
    return XmlFile::toBytes(xml);
}

QString save(const QString& path, const LoRaAccessRules& rules)
{
    pugi::xml_document xml;
    buildDocument(rules, xml);
    QString error;
    // Success is told only by the error text staying empty.
    XmlFile::save(path, xml, &error);
    return error;
}

QString Opening::notLoadedWarning(const LangTable& texts) const
{
    // Example: 5 rules left out give the RulesNotLoaded text followed by "5".
    return notLoaded > 0 ? texts.text(LoRaAccessText::RulesNotLoaded) + QString::number(notLoaded)
                         : QString();
}

Opening openForEditing(const QString& parGenPath, const QString& rulesPath)
{
    Opening opening;
    opening.limits = readLoRaLimits(parGenPath);
    // Without limits the rules file is not read, and rules keeps its default state.
    if (!opening.limits.error.isEmpty())
        return opening;
    const Loaded<LoRaAccessRules> loaded = load(rulesPath);
    // This copies load's status and error; the document part is replaced on the next line.
    opening.rules = loaded;
    // Every row starts enabled and empty, the rows a port mode adds included.
    opening.rules.document = emptyRules(opening.limits.FPortFixed);
    // A missing or unreadable rules file still returns the empty full-size tables together with
    // that load status.
    if (!loaded.ok())
        return opening;
    // Each call returns how many rows of its table were left out, and the two counts are summed.
    opening.notLoaded = copyFittingRows(loaded.document.uplink, opening.rules.document.uplink)
        + copyFittingRows(loaded.document.downlink, opening.rules.document.downlink);
    return opening;
}

} // namespace LoRaAccess
