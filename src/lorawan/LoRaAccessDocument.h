#pragma once
#include "core/TableData.h"

#include <QString>

#include <span>

// The uplink and downlink rules of one configuration, "LoRaWAN_SetAccess.xml"
// in the project folder: the root LoRaWAN_Set_Access holds LoRaWAN_Uplink
// and LoRaWAN_Downlink, each with one `row` element per rule whose
// attributes are the cell texts of that rule, unchanged.
//
// The rules live in two TableData, laid out as the editor's tables: one
// column per attribute, in attribute order.
namespace LoRaAccess {

inline constexpr const char* RootName = "LoRaWAN_Set_Access";
inline constexpr const char* UplinkSection = "LoRaWAN_Uplink";
inline constexpr const char* DownlinkSection = "LoRaWAN_Downlink";
inline constexpr const char* VersionComment = "SW_VERSION = 1.001";

// With a variable port a rule also carries its port, and the device keeps
// fewer rules per direction.
inline constexpr int RowsFixedPort = 256;
inline constexpr int RowsVariablePort = 223;
inline int capacity(bool fPortFixed) { return fPortFixed ? RowsFixedPort : RowsVariablePort; }

// Data columns of the two tables.
enum UplinkColumn {
    Up_Enable = 1,
    Up_StartByte,
    Up_NumByte,
    Up_OnChange,
    Up_OnCMD,
    Up_OnTimer,
    Up_Time,
    Up_FPort,
    Up_Mnemonic,
};
enum DownlinkColumn {
    Down_Enable = 1,
    Down_StartByte,
    Down_NumByte,
    Down_FPort,
    Down_Mnemonic,
};

// One column of a rules table, described once for the document, the grid and its texts.
struct RuleColumn {
    const char* attribute; // attribute of `row`; the columns are written in this order
    const char* missing; // what a row without the attribute loads as
    bool checkBox; // the cell holds "Y" or "N"
    int headerText;
    int hintText;
};
std::span<const RuleColumn> uplinkColumns();
std::span<const RuleColumn> downlinkColumns();

// A table in its opening state: every rule enabled, every other cell empty.
TableData emptyTable(std::span<const RuleColumn> columns, int rows);

// The rows that count: 1 up to the row before the first whose Start Byte,
// trimmed, is empty. Rows after it are neither checked nor saved.
int endOfTable(const TableData& table);

// A rule is enabled when its Enable cell, trimmed, is "Y".
bool isEnabled(const TableData& table, int row);

} // namespace LoRaAccess

struct LoRaAccessRules {
    TableData uplink;
    TableData downlink;
};

// Both tables in their opening state with the row count for the port mode.
LoRaAccessRules emptyLoRaAccessRules(bool fPortFixed);

struct LoRaAccessLoad {
    bool ok = false; // read, or no file
    bool missing = false; // no file: the tables stay as they were
    QString error; // not readable, not well-formed or a section missing: file name and reason
    int notLoaded = 0; // rules of the document beyond the tables' rows, left out
};

// Fills the tables from the document, row i of a section into table row i.
// A missing attribute gives "Y" for Enable, "N" for the other check boxes
// and an empty cell otherwise. Rows beyond the tables are counted, not
// loaded. On error the tables are unchanged. Never changes the file.
LoRaAccessLoad loadLoRaAccess(const QString& path, LoRaAccessRules& rules);

// The document of the rules: every row up to the end of each table, every
// attribute from its cell as it is, hidden columns included.
QByteArray loRaAccessBytes(const LoRaAccessRules& rules);

// Writes the whole document, then replaces the old file.
bool saveLoRaAccess(const QString& path, const LoRaAccessRules& rules, QString* error = nullptr);
