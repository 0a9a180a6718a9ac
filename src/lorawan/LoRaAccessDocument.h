#pragma once
#include "core/Loaded.h"
#include "core/TableData.h"
#include "lorawan/PayloadCheck.h"

#include <QString>

#include <span>

class LangTable;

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
    friend bool operator==(const LoRaAccessRules&, const LoRaAccessRules&) = default;
};

namespace LoRaAccess {

// Both tables in their opening state with the row count for the port mode.
LoRaAccessRules emptyRules(bool fPortFixed);

// Reads the document: one table row per `row` element of a section, in
// order. A missing attribute gives "Y" for Enable, "N" for the other check
// boxes and an empty cell otherwise. A missing section is an error. Never
// changes the file.
Loaded<LoRaAccessRules> load(const QString& path);

// The document of the rules: every row up to the end of each table, every
// attribute from its cell as it is, hidden columns included.
QByteArray toBytes(const LoRaAccessRules& rules);

// Writes the whole document, then replaces the old file. Returns the reason
// it could not, or an empty text.
QString save(const QString& path, const LoRaAccessRules& rules);

// What the rules editor opens with, and what cadrix-cli checks.
struct Opening {
    LoRaLimits limits; // limits.error: the parameter document cannot be read, nothing else is read
    // The tables sized for the port mode, the document's rules in their first
    // rows, every other row enabled and empty.
    Loaded<LoRaAccessRules> rules;
    int notLoaded = 0; // rules of the document beyond the tables' rows, left out

    // The warning that rules were left out (saving would drop them), or an empty text.
    QString notLoadedWarning(const LangTable& texts) const;
};
// Reads the limits from the parameter document, then the rules.
Opening openForEditing(const QString& parGenPath, const QString& rulesPath);

} // namespace LoRaAccess
