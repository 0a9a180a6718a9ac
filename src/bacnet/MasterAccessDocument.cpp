/*
 * Reads and writes the master rules document with pugixml, one section per table and one "row"
 * element per table row, whose attributes map to grid columns through the StoredColumn lists.
 * Loading sizes each table to the section's row count, and a missing attribute takes its column's
 * default. Saving writes every row it is given, in the same attribute order. usedRows cuts each
 * table at its first blank key cell before saving, and openForEditing copies the loaded rows into
 * fixed TableRows tables and counts what did not fit.
 */
#include "bacnet/MasterAccessDocument.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/MasterAccessTexts.h"
#include "core/FileWrite.h"
#include "core/XmlFile.h"
#include "parameters/ParGenDocument.h"
#include "texts/LangTable.h"

namespace MasterAccess {

namespace {

const char* const RootName = "BACnet_Master_Access";
const char* const ReadSection = "BACnet_Read";
const char* const WriteSection = "BACnet_Write";
// Written as a comment node after the root element at document level, not inside it; load never
// reads it back.
const char* const VersionComment = "SW_VERSION = 1.006";

// Rows are 1-based: the first pass counts the row elements so the table is sized once, the second
// fills rows 1..count. A missing section gives an empty node, so the count is 0. Example: a
// section of 3 rows whose second row has no Swap attribute loads Swap "N" in row 2. Attributes not
// in the list are ignored, and unlisted columns keep what the TableData constructor gives them.
TableData loadSection(
    const pugi::xml_node& root, const char* section, const QList<StoredColumn>& columns, int columnCount)
{
    const pugi::xml_node node = root.child(section);
    int count = 0;
    for (pugi::xml_node row = node.child("row"); row; row = row.next_sibling("row"))
        ++count;
    TableData table(count, columnCount);
    int r = 0;
    for (pugi::xml_node row = node.child("row"); row; row = row.next_sibling("row")) {
        ++r;
        for (const StoredColumn& c : columns) {
            const pugi::xml_attribute a = row.attribute(c.attribute);
            table.setCell(r, c.column, a ? XmlFile::text(a) : QString::fromLatin1(c.missingDefault));
        }
    }
    return table;
}

// Each row gets every stored attribute, including empty ones. An empty cell is written as an empty
// attribute, so it loads back as "" rather than its missingDefault: an Enable saved empty stays
// empty.
void addSection(
    pugi::xml_node& root, const char* section, const QList<StoredColumn>& columns, const TableData& table)
{
    pugi::xml_node node = root.append_child(section);
    for (int r = 1; r <= table.rowCount(); ++r) {
        pugi::xml_node row = node.append_child("row");
        for (const StoredColumn& c : columns)
            row.append_attribute(c.attribute).set_value(table.cell(r, c.column).toUtf8().constData());
    }
}

} // namespace

const QList<StoredColumn>& readStoredColumns()
{
    // Built once on first call, so the returned reference stays valid. Ticked-box columns default
    // to "Y" or "N", and all others default to empty.
    static const QList<StoredColumn> columns = {
        { R_Enable, "Enable", "Y" },
        { R_Address, "IP_Address_Slave_ID", "" },
        { R_ObjectType, "Object_Type", "" },
        { R_Instance, "Instance", "" },
        { R_Property, "Property", "" },
        { R_NByte, "NumByte", "" },
        { R_EnDest, "Enable_Destination", "N" },
        { R_DNet, "Destination_Network", "" },
        { R_DLen, "Destination_Length", "" },
        { R_DAdd, "Destination_Address", "" },
        { R_PollTime, "PollTime", "" },
        { R_MaxErr, "MaxError", "" },
        { R_Position, "Position", "" },
        { R_StartBit, "StartBit", "" },
        { R_Swap, "Swap", "N" },
        { R_FloatToInt, "FloatToInt", "N" },
        { R_Factor, "MultiplicationFactor", "" },
        { R_Mnemonic, "Mnemonic", "" },
    };
    return columns;
}

const QList<StoredColumn>& writeStoredColumns()
{
    static const QList<StoredColumn> columns = {
        { W_Enable, "Enable", "Y" },
        { W_Address, "IP_Address_Slave_ID", "" },
        { W_ObjectType, "Object_Type", "" },
        { W_DataType, "Data_Type", "" },
        { W_Instance, "Instance", "" },
        { W_Property, "Property", "" },
        { W_Priority, "Priority", "" },
        { W_NByte, "NumByte", "" },
        { W_EnDest, "Enable_Destination", "N" },
        { W_DNet, "Destination_Network", "" },
        { W_DLen, "Destination_Length", "" },
        { W_DAdd, "Destination_Address", "" },
        { W_Change, "OnChange", "N" },
        { W_Timer, "OnTimer", "N" },
        { W_PollTime, "PollTime", "" },
        { W_MaxErr, "MaxError", "" },
        { W_Position, "Position", "" },
        { W_StartBit, "StartBit", "" },
        { W_Swap, "Swap", "N" },
        { W_IntToFloat, "IntToFloat", "N" },
        { W_Factor, "MultiplicationFactor", "" },
        { W_Mnemonic, "Mnemonic", "" },
    };
    return columns;
}

// Only types 0 and 1 carry the address column.
bool hasAddressColumn(int bacnetType) { return bacnetType == 0 || bacnetType == 1; }

// The read-table enums serve the write table too: R_Address and W_Address are both 2, and
// R_ObjectType and W_ObjectType are both 3.
int keyColumn(int bacnetType) { return hasAddressColumn(bacnetType) ? R_Address : R_ObjectType; }

int tableEnd(const TableData& table, int keyColumn)
{
    int r = 0;
    // Stops at the first blank key even when later rows are filled, and whitespace counts as
    // blank. Example: keys "a", " ", "b" give 1, and an empty table gives 0.
    while (r < table.rowCount() && !table.cell(r + 1, keyColumn).trimmed().isEmpty())
        ++r;
    return r;
}

TableData emptyTable(int rows, int columnCount)
{
    TableData table(rows, columnCount);
    for (int r = 1; r <= rows; ++r)
        table.setCell(r, R_Enable, QStringLiteral("Y"));
    return table;
}

Loaded<Document> load(const QString& path)
{
    Loaded<Document> r;
    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    // A missing file leaves document at its default of two 0-row tables and sets neither error nor
    // wellFormed.
    if (loaded.missing) {
        r.missing = true;
        return r;
    }
    if (!loaded.ok) {
        r.error = loaded.error;
        return r;
    }
    r.wellFormed = true;
    const pugi::xml_node root = XmlFile::rootElement(xml);
    r.document.read = loadSection(root, ReadSection, readStoredColumns(), ReadColumnCount);
    r.document.write = loadSection(root, WriteSection, writeStoredColumns(), WriteColumnCount);
    return r;
}

QByteArray toBytes(const Document& doc)
{
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child(RootName);
    // Appended after root, so the comment follows the root element rather than preceding it.
    xml.append_child(pugi::node_comment).set_value(VersionComment);
    addSection(root, ReadSection, readStoredColumns(), doc.read);
    addSection(root, WriteSection, writeStoredColumns(), doc.write);
    return XmlFile::toBytes(xml);
}

QString save(const QString& path, const Document& doc)
{
    QString error;
    FileWrite::replaceWhole(path, toBytes(doc), &error);
    return error;
}

namespace {

TableData firstRows(const TableData& table, int rows)
{
    TableData first(rows, table.columnCount());
    // Rows past rows are not copied, so the result holds exactly the first rows rows.
    copyFittingRows(table, first);
    return first;
}

} // namespace

Document usedRows(const Document& tables, int bacnetType)
{
    const int key = keyColumn(bacnetType);
    // Example: read keys filled in rows 1 to 3 with row 4 blank give a 3-row read table, whatever
    // rows 5 onward hold.
    return { firstRows(tables.read, tableEnd(tables.read, key)),
        firstRows(tables.write, tableEnd(tables.write, key)) };
}

QStringList Opening::capacityWarnings(const LangTable& texts) const
{
    QStringList warnings;
    // Read is checked before write, so there are 0, 1 or 2 warnings in that order. Example: 600
    // document rows in read leave readNotLoaded at 88, which gives a single warning naming
    // TableRows, 512.
    for (auto [notLoaded, tableName] : { std::pair { readNotLoaded, MasterAccessText::ReadTab },
             std::pair { writeNotLoaded, MasterAccessText::WriteTab } }) {
        if (notLoaded > 0)
            warnings.append(BACnetSlave::capacityWarning(texts, texts.text(tableName), TableRows, notLoaded));
    }
    return warnings;
}

Opening openForEditing(const QString& parGenPath, const QString& rulesPath)
{
    Opening opening;
    const ParGenLoad parGen = ParGen::load(parGenPath);
    // On this early return, and on the one after the rules load, tables keep their default 0-row
    // tables.
    if (!parGen.ok()) {
        opening.error = parGen.error;
        return opening;
    }
    const std::optional<QString> masterType = parGen.stored(QStringLiteral("BACnet_Master_Type"));
    opening.typeMissing = !masterType;
    opening.bacnetType = masterType ? ParGen::toInt(*masterType, 0) : 0;

    const Loaded<Document> loaded = load(rulesPath);
    if (!loaded.ok()) {
        opening.error = loaded.error;
        return opening;
    }
    // Tables start full size with Enable ticked, and the document's rows are copied over the top
    // rows. The rest stay as enabled empty rows, which tableEnd treats as past the end.
    opening.tables = { emptyTable(TableRows, ReadColumnCount), emptyTable(TableRows, WriteColumnCount) };
    opening.readNotLoaded = copyFittingRows(loaded.document.read, opening.tables.read);
    opening.writeNotLoaded = copyFittingRows(loaded.document.write, opening.tables.write);
    return opening;
}

} // namespace MasterAccess
