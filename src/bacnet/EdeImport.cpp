#include "bacnet/EdeImport.h"
#include "bacnet/ObjectTypes.h"

#include "bacnet/MasterAccessCheck.h"
#include "core/ReadFile.h"
#include "texts/LangTable.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

namespace EdeImport {

namespace {

using namespace MasterAccess;

const int FieldCount = 16;

// The comment line that starts the column description: "#", blanks, "mandatory".
bool isMandatoryLine(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('#')))
        return false;
    return t.mid(1).trimmed().startsWith(QLatin1String("mandatory"));
}

// Index of the first data line, or -1 when the file has no column description.
qsizetype firstDataLine(const QStringList& lines)
{
    // The usual layout has the description at line 7; otherwise the last one counts.
    if (lines.size() >= 7 && isMandatoryLine(lines.at(6)))
        return 8;
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (isMandatoryLine(lines.at(i)))
            return i + 2;
    }
    return -1;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append(text.mid(start, i - start));
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// The separator of the file, taken from its column-title line (the first
// comment line naming "keyname"): ';' unless that line uses ','.
QChar separatorOf(const QStringList& lines)
{
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1Char('#')) || !t.contains(QLatin1String("keyname")))
            continue;
        for (const QChar c : t) {
            if (c == QLatin1Char(';') || c == QLatin1Char(','))
                return c;
        }
        break;
    }
    return QLatin1Char(';');
}

// The sixteen fields of a data line; the last one takes the rest of the line.
// A cell that starts with a double quote runs to the closing one and keeps
// the separators inside; "" in it stands for one quote.
QStringList splitFields(const QString& line, QChar separator)
{
    QStringList fields;
    QString cell;
    bool quoted = false;
    bool endsWithSeparator = false; // the last cell ends with a separator kept as text
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        endsWithSeparator = false;
        if (quoted) {
            if (c != QLatin1Char('"'))
                cell += c;
            else if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"'))
                cell += line.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"') && cell.trimmed().isEmpty()) {
            cell.clear();
            quoted = true;
        } else if (c == separator && fields.size() < FieldCount - 1) {
            fields.append(cell.trimmed());
            cell.clear();
        } else {
            cell += c;
            endsWithSeparator = c == separator;
        }
    }
    if (endsWithSeparator)
        cell.chop(1);
    fields.append(cell.trimmed());
    while (fields.size() < FieldCount)
        fields.append(QString());
    return fields;
}

// The template's sixteen column titles, in the template's order.
constexpr const char* columnTitles[FieldCount]
    = { "keyname", "device obj.-instance", "object-name", "object-type", "object-instance", "description",
          "present-value-default", "min-present-value", "max-present-value", "settable", "supports COV",
          "hi-limit", "low-limit", "state-text-reference", "unit-code", "vendor-specific-address" };

// For each template column, the field that holds it in the lines below the
// title line: found by title, so that a file with fewer columns, such as the
// device's own layout with unit-code seventh, reads right. A column without
// a title keeps its template position unless a titled column stands there;
// older files title only some of their columns. -1: the file has no such column.
std::array<int, FieldCount> columnsOf(const QString& titleLine, QChar separator)
{
    QStringList titles = splitFields(titleLine, separator);
    if (titles.first().startsWith(QLatin1Char('#')))
        titles.first() = titles.first().mid(1).trimmed();
    std::array<int, FieldCount> columns {};
    std::array<bool, FieldCount> titled {};
    columns.fill(-1);
    for (int c = 0; c < FieldCount; ++c) {
        for (int f = 0; f < FieldCount && columns[c] < 0; ++f) {
            if (titles.at(f).compare(QLatin1String(columnTitles[c]), Qt::CaseInsensitive) == 0) {
                columns[c] = f;
                titled[f] = true;
            }
        }
    }
    for (int c = 0; c < FieldCount; ++c) {
        if (columns[c] < 0 && !titled[c])
            columns[c] = c;
    }
    return columns;
}

// A number field; -1 when it holds no number or one too large to be an instance.
int intOrMinus1(const QString& text)
{
    const qint64 v = numberOrMinus1(text);
    return v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min() ? -1 : int(v);
}

bool isYes(const QString& text) { return text.toUpper() == QLatin1String("Y"); }

TBACnet_Var toVariable(const QStringList& fields, const std::array<int, FieldCount>& columns)
{
    QStringList f;
    for (int column : columns)
        f.append(column >= 0 ? fields.at(column) : QString());
    TBACnet_Var v;
    v.keyname = f.at(0);
    v.device_obj_instance = intOrMinus1(f.at(1));
    v.object_name = f.at(2);
    v.object_type = intOrMinus1(f.at(3));
    v.object_instance = intOrMinus1(f.at(4));
    v.description = f.at(5);
    v.present_value_default = f.at(6);
    v.min_present_value = f.at(7);
    v.max_present_value = f.at(8);
    v.commandable = isYes(f.at(9));
    v.support_COV = isYes(f.at(10));
    v.hi_limit = f.at(11);
    v.low_limit = f.at(12);
    v.stete_text_reference = f.at(13);
    v.unit_code = f.at(14);
    v.vendor_specific_address = f.at(15);
    v.import = true;
    v.read = true;
    v.write = v.commandable;
    return v;
}

// The first row from `from` on whose key cell is empty, or 0 when there is none.
int nextFreeRow(const TableData& table, int keyColumn, int from)
{
    for (int r = from; r <= table.rowCount(); ++r) {
        if (table.cell(r, keyColumn).trimmed().isEmpty())
            return r;
    }
    return 0;
}

// A Position or NByte cell as a term of a sum: a number far beyond any data
// area is cut down, so that adding two of them cannot overflow.
qint64 byteCount(const QString& cell)
{
    return std::clamp<qint64>(numberOrMinus1(cell), -1, std::numeric_limits<quint32>::max());
}

// The byte after the last one used by any row in use.
qint64 firstFreeByte(const TableData& table, int keyColumn, int positionColumn, int nbyteColumn)
{
    qint64 free = 0;
    for (int r = 1; r <= table.rowCount(); ++r) {
        if (table.cell(r, keyColumn).trimmed().isEmpty())
            continue;
        free = std::max(
            free, byteCount(table.cell(r, positionColumn)) + byteCount(table.cell(r, nbyteColumn)));
    }
    return free;
}

QString mnemonicOf(const TBACnet_Var& v) { return v.object_name + QStringLiteral(" - ") + v.description; }

void fillReadRow(TableData& table, int row, const TBACnet_Var& v, const QString& idOrIp, qint64 position)
{
    const auto set = [&](int column, const QString& text) { table.setCell(row, column, text); };
    table.clearRow(row);
    set(R_Enable, QStringLiteral("Y"));
    set(R_Address, idOrIp);
    set(R_ObjectType, objectTypeName(v.object_type));
    set(R_Instance, QString::number(v.object_instance));
    set(R_Property, QStringLiteral("Present Value (85)"));
    set(R_NByte, QString::number(nByteOfType(v.object_type)));
    set(R_EnDest, QStringLiteral("N"));
    set(R_PollTime, QStringLiteral("1000"));
    set(R_MaxErr, QStringLiteral("0"));
    set(R_Position, QString::number(position));
    set(R_StartBit, QStringLiteral("0"));
    set(R_Swap, QStringLiteral("N"));
    set(R_FloatToInt, QStringLiteral("N"));
    set(R_Mnemonic, mnemonicOf(v));
}

void fillWriteRow(TableData& table, int row, const TBACnet_Var& v, const QString& idOrIp, qint64 position)
{
    const auto set = [&](int column, const QString& text) { table.setCell(row, column, text); };
    table.clearRow(row);
    set(W_Enable, QStringLiteral("Y"));
    set(W_Address, idOrIp);
    set(W_ObjectType, objectTypeName(v.object_type));
    set(W_DataType, dataTypeName(v.object_type));
    set(W_Instance, QString::number(v.object_instance));
    set(W_Property, QStringLiteral("Present Value (85)"));
    set(W_Priority, QStringLiteral("0"));
    set(W_NByte, QString::number(nByteOfType(v.object_type)));
    set(W_EnDest, QStringLiteral("N"));
    set(W_Change, QStringLiteral("N"));
    set(W_Timer, QStringLiteral("N"));
    set(W_PollTime, QStringLiteral("1000"));
    set(W_MaxErr, QStringLiteral("0"));
    set(W_Position, QString::number(position));
    set(W_StartBit, QStringLiteral("0"));
    set(W_Swap, QStringLiteral("N"));
    set(W_IntToFloat, QStringLiteral("N"));
    set(W_Mnemonic, mnemonicOf(v));
}

} // namespace

QList<TBACnet_Var> parseEdeBytes(const QByteArray& bytes)
{
    // Text files without a byte-order mark are UTF-8 or Windows-1252, like
    // the language files.
    const QStringList lines = splitLines(decodeLanguageFile(bytes));
    QList<TBACnet_Var> vars;
    const qsizetype first = firstDataLine(lines);
    if (first < 0 || first >= lines.size())
        return vars;
    const QChar separator = separatorOf(lines);
    const auto columns = columnsOf(lines.at(first - 1).trimmed(), separator);
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const TBACnet_Var v = toVariable(splitFields(line, separator), columns);
        if (importableType(v.object_type))
            vars.append(v);
    }
    return vars;
}

QList<TBACnet_Var> Load_EDE_File(const QString& path, QString* error)
{
    const ReadFile::Result file = ReadFile::whole(path);
    if (!file.ok) {
        if (error)
            *error = file.error;
        return {};
    }
    return parseEdeBytes(file.bytes);
}

bool importableType(int objectType) { return !objectTypeName(objectType).isEmpty(); }

QString objectTypeName(int objectType)
{
    const ObjectTypes::Type* type = ObjectTypes::byBacnetCode(objectType);
    return type && type->masterName ? QString::fromLatin1(type->masterName) : QString();
}

int nByteOfType(int objectType)
{
    const ObjectTypes::Type* type = ObjectTypes::byBacnetCode(objectType);
    return type && type->defaultLength > 0 ? type->defaultLength : 4;
}

QString dataTypeName(int objectType)
{
    const ObjectTypes::Type* type = ObjectTypes::byBacnetCode(objectType);
    return QLatin1String(type && type->presentValueType ? type->presentValueType : "Unsigned Int");
}

FillResult fillTables(
    TableData& read, TableData& write, const QList<TBACnet_Var>& vars, const QString& idOrIp, int keyColumn)
{
    FillResult result;
    // Each table addresses the data area of its own direction.
    qint64 readByte = firstFreeByte(read, keyColumn, R_Position, R_NByte);
    qint64 writeByte = firstFreeByte(write, keyColumn, W_Position, W_NByte);
    int readRow = nextFreeRow(read, keyColumn, 1);
    int writeRow = nextFreeRow(write, keyColumn, 1);
    for (const TBACnet_Var& v : vars) {
        if (!v.import)
            continue;
        bool complete = true;
        if (v.read) {
            if (readRow == 0) {
                complete = false;
            } else {
                fillReadRow(read, readRow, v, idOrIp, readByte);
                readByte += nByteOfType(v.object_type);
                ++result.readRows;
                readRow = nextFreeRow(read, keyColumn, readRow + 1);
            }
        }
        if (v.write) {
            if (writeRow == 0) {
                complete = false;
            } else {
                fillWriteRow(write, writeRow, v, idOrIp, writeByte);
                writeByte += nByteOfType(v.object_type);
                ++result.writeRows;
                writeRow = nextFreeRow(write, keyColumn, writeRow + 1);
            }
        }
        if (!complete)
            ++result.notImported;
    }
    return result;
}

} // namespace EdeImport
