/*
 * Loads, saves and checks the read and write object tables of a BACnet slave document stored as
 * XML. load parses the file with pugixml, and readRows walks the BACnet_in_Read section and then
 * BACnet_in_Write, turning each row's attributes into a BACnetObjectRow and stopping at the first
 * row that lacks a required attribute. toBytes writes the same two sections back with all seven
 * attributes on every row. check runs each table's rows, up to the one that ends it, through
 * checkRow, counts them against the capacity, and then looks for gaps or partly filled rows.
 */
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/ObjectEditorTexts.h"
#include "bacnet/ObjectTypes.h"

#include "core/FileWrite.h"
#include "core/Numbers.h"
#include "core/TableData.h"
#include "core/XmlFile.h"
#include "parameters/ParGenDocument.h"
#include "state/Identity.h"
#include "texts/LangTable.h"

#include <QFileInfo>

#include <cstring>
#include <limits>

#include <pugixml.hpp>

QStringList BACnetObjectRow::cells() const
{
    // The order Data_Type, Eng_Unit, Position, Bit, Length, Swap, Mnemonic is the column order
    // used by fromCells, attributeNames and isRequired.
    return { Data_Type, Eng_Unit, Position, Bit, Length, Swap, Mnemonic };
}

bool BACnetObjectRow::isBlank() const
{
    // Swap is left out because a missing Swap reads as "N", so a row holding nothing but that
    // default still counts as blank.
    for (const QString* cell : { &Data_Type, &Eng_Unit, &Position, &Bit, &Length, &Mnemonic }) {
        if (!cell->trimmed().isEmpty())
            return false;
    }
    return true;
}

BACnetObjectRow BACnetObjectRow::fromCells(const QStringList& cells)
{
    // A short list leaves the later fields empty; cells past the seventh are ignored.
    const auto cell = [&cells](int i) { return i < cells.size() ? cells.at(i) : QString(); };
    BACnetObjectRow r;
    r.Data_Type = cell(0);
    r.Eng_Unit = cell(1);
    r.Position = cell(2);
    r.Bit = cell(3);
    r.Length = cell(4);
    r.Swap = cell(5);
    r.Mnemonic = cell(6);
    return r;
}

namespace BACnetSlave {

const QStringList& attributeNames()
{
    // Built once; the index of each name is its column number, which readSection and toBytes rely
    // on.
    static const QStringList names = {
        QStringLiteral("Data_Type"),
        QStringLiteral("Eng_Unit"),
        QStringLiteral("Position"),
        QStringLiteral("Bit"),
        QStringLiteral("Length"),
        QStringLiteral("Swap"),
        QStringLiteral("Mnemonic"),
    };
    return names;
}

QString writeLengthFor(const QString& objectType)
{
    // The lookup upper-cases the name first. An unknown type, or one not offered in the write
    // table, gives an empty text; otherwise the result is the type's default length in decimal.
    const ObjectTypes::Type* type = ObjectTypes::byUpperName(objectType.toUpper());
    return type && type->inWrite ? QString::number(type->defaultLength) : QString();
}

qint64 toNumber(const QString& text, qint64 fallback)
{
    // Lenient, as the compiler reads object rows: a row this check accepts is one the compiler places.
    if (const std::optional<qint64> value = Numbers::readLenient(text))
        return *value;
    // Reached only when readLenient rejects the text. Blanks are removed, and any text that is not
    // a signed decimal gives the fallback.
    const QStringView number = Numbers::withoutBlanks(text);
    if (!Numbers::isSignedDecimal(number))
        return fallback;
    // Too many digits is still a number, and far out of every range.
    return number.startsWith(u'-') ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}

QString capacityWarning(
    const LangTable& texts, const QString& tableName, qsizetype capacity, qsizetype notLoaded)
{
    // Four translated pieces around the table name and two numbers; with capacity 100 and
    // notLoaded 5, those two figures are spliced in as "100" and "5".
    return texts.text(ObjectEditorText::CapacityWarning) + tableName
        + texts.text(ObjectEditorText::CapacityWarningCanShow) + QString::number(capacity)
        + texts.text(ObjectEditorText::CapacityWarningNotLoaded) + QString::number(notLoaded);
}

// Copies rows up to, but not including, the first one that ends the table. With no ending row,
// every row is kept.
QList<BACnetObjectRow> usedRows(const QList<BACnetObjectRow>& rows)
{
    QList<BACnetObjectRow> used;
    for (const BACnetObjectRow& r : rows) {
        if (r.endsTable())
            break;
        used.append(r);
    }
    return used;
}

} // namespace BACnetSlave

namespace {

const char* sectionName(BACnetTable t)
{
    return t == BACnetTable::Read ? "BACnet_in_Read" : "BACnet_in_Write";
}

bool isRequired(int column, BACnetSlave::Required required)
{
    enum { DataType = 0, EngUnit = 1, Swap = 5, Mnemonic = 6 };
    // With AllButSwap, every column but Swap must be present. Otherwise only Data_Type, Eng_Unit
    // and Mnemonic must be.
    if (required == BACnetSlave::Required::AllButSwap)
        return column != Swap;
    return column == DataType || column == EngUnit || column == Mnemonic;
}

// The attribute names as pugixml takes them, converted once.
const QList<QByteArray>& attributeNamesLatin1()
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> out;
        for (const QString& n : BACnetSlave::attributeNames())
            out.append(n.toLatin1());
        return out;
    }();
    return names;
}

// Reads the rows of one section; false (with error) at the first row without
// a required attribute.
bool readSection(const pugi::xml_node& section, BACnetTable table, BACnetSlave::Required required,
    const std::function<void(BACnetTable, const BACnetSlave::RowValues&)>& readRow, const QString& path,
    QString& error)
{
    const QList<QByteArray>& latin1Names = attributeNamesLatin1();
    // A 1-based row count, used only in the error message.
    int number = 0;
    for (pugi::xml_node row = section.child("row"); row; row = row.next_sibling("row")) {
        ++number;
        // One pass over the row's attributes. They are usually in column
        // order, so each name is first tried against the column of its place;
        // the first of two attributes of one name counts, as a lookup by name finds it.
        BACnetSlave::RowValues values {};
        int place = 0;
        for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute(), ++place) {
            const char* name = a.name();
            for (int i = 0; i < BACnetSlave::ColumnCount; ++i) {
                // The search starts at the column of the attribute's place and wraps. An attribute
                // at place 2 is tried against column 2 (Position), then 3 to 6, then 0 and 1, so
                // rows written in column order match on the first compare.
                const int c = (place + i) % BACnetSlave::ColumnCount;
                if (std::strcmp(name, latin1Names.at(c).constData()) == 0) {
                    // A later attribute of the same name is ignored. Names that match no column
                    // are dropped silently.
                    if (!values[size_t(c)])
                        values[size_t(c)] = a.value();
                    break;
                }
            }
        }
        // The error names the path, the 1-based row, the section and the missing attribute.
        for (int c = 0; c < BACnetSlave::ColumnCount; ++c) {
            if (!values[size_t(c)] && isRequired(c, required)) {
                error = QStringLiteral("%1: row %2 of %3 has no attribute \"%4\"")
                            .arg(path)
                            .arg(number)
                            .arg(QLatin1String(sectionName(table)), BACnetSlave::attributeNames().at(c));
                return false;
            }
        }
        // Each complete row is delivered at once, so rows before a failing one have already
        // reached the caller when false is returned.
        readRow(table, values);
    }
    return true;
}

// A row's texts; a missing Swap reads as "N", any other missing value as an empty text.
BACnetObjectRow rowOf(const BACnetSlave::RowValues& values)
{
    QStringList cells;
    cells.reserve(BACnetSlave::ColumnCount);
    for (int c = 0; c < BACnetSlave::ColumnCount; ++c) {
        const char* value = values[size_t(c)];
        // Column 5 is Swap.
        cells.append(value ? QString::fromUtf8(value) : (c == 5 ? QStringLiteral("N") : QString()));
    }
    return BACnetObjectRow::fromCells(cells);
}

} // namespace

Loaded<BACnetSlaveDocument> BACnetSlave::load(const QString& path, Required required)
{
    Loaded<BACnetSlaveDocument> result;
    BACnetSlaveDocument& doc = result.document;
    pugi::xml_document xml;
    const XmlFile::LoadResult loaded = XmlFile::load(path, xml);
    // A missing file sets only missing. An unreadable or malformed one also carries its error.
    if (!loaded.ok) {
        result.missing = loaded.missing;
        if (!loaded.missing)
            result.error = loaded.error;
        return result;
    }
    // Set before the rows are read, so a parsed file with a missing section or attribute comes
    // back well formed, with an error and the rows read up to that point.
    result.wellFormed = true;
    readRows(
        XmlFile::rootElement(xml), path, required,
        [&doc](BACnetTable t, const RowValues& values) { doc.rows(t).append(rowOf(values)); }, result.error);
    return result;
}

bool BACnetSlave::readRows(const pugi::xml_node& root, const QString& path, Required required,
    const std::function<void(BACnetTable, const RowValues&)>& row, QString& error)
{
    // Read always comes first, so a missing Write section fails only after every Read row has been
    // delivered.
    for (BACnetTable t : { BACnetTable::Read, BACnetTable::Write }) {
        const pugi::xml_node section = root.child(sectionName(t));
        if (!section) {
            error = QStringLiteral("%1: element \"%2\" not found").arg(path, QLatin1String(sectionName(t)));
            return false;
        }
        if (!readSection(section, t, required, row, path, error))
            return false;
    }
    return true;
}

QByteArray BACnetSlave::toBytes(const BACnetSlaveDocument& doc)
{
    pugi::xml_document xml;
    pugi::xml_node root = xml.append_child("BACnet_to_Modbus");
    const QByteArray comment = QByteArray("SW_VERSION = ") + Identity::SW_Version;
    // Appended to the document after the root, so the version comment follows the root element as
    // its sibling.
    xml.append_child(pugi::node_comment).set_value(comment.constData());
    const QList<QByteArray>& names = attributeNamesLatin1();
    for (BACnetTable t : { BACnetTable::Read, BACnetTable::Write }) {
        pugi::xml_node section = root.append_child(sectionName(t));
        for (const BACnetObjectRow& r : doc.rows(t)) {
            pugi::xml_node row = section.append_child("row");
            const QStringList cells = r.cells();
            // Every attribute is written, empty ones included, so a saved file always has each
            // required attribute when it is read back.
            for (int c = 0; c < BACnetSlave::ColumnCount; ++c)
                row.append_attribute(names.at(c).constData()).set_value(cells.at(c).toUtf8().constData());
        }
    }
    return XmlFile::toBytes(xml);
}

QString BACnetSlave::save(const QString& path, const BACnetSlaveDocument& doc)
{
    QString error;
    // The error stays empty unless replaceWhole sets it, so an empty result means success.
    FileWrite::replaceWhole(path, toBytes(doc), &error);
    return error;
}

namespace BACnetSlave {

namespace {

// Message numbers of the checks that every row goes through.
struct TableTexts {
    int engUnit;
    int position;
    int bit;
    int lastByte;
};

constexpr TableTexts readTexts = { ObjectEditorText::ReadEngUnitRange, ObjectEditorText::ReadPositionRange,
    ObjectEditorText::ReadBitRange, ObjectEditorText::ReadTooManyBytes };
constexpr TableTexts writeTexts = { ObjectEditorText::WriteEngUnitRange, ObjectEditorText::WritePositionRange,
    ObjectEditorText::WriteBitRange, ObjectEditorText::WriteTooManyBytes };

// A binary type lives in a bit only where its table offers it.
bool isBinary(BACnetTable table, const ObjectTypes::Type* t)
{
    // A type marked binary but not offered in this table falls through to the Length checks.
    return t && t->binary && (table == BACnetTable::Read ? t->inRead : t->inWrite);
}

int lengthRuleText(BACnetTable table, const ObjectTypes::Type* t, qint64 length)
{
    // Zero means no length rule applies. That covers an unknown type, a type with no message for
    // this table, and a length inside minLength..maxLength.
    if (!t)
        return 0;
    const int text = table == BACnetTable::Read ? t->readLengthText : t->writeLengthText;
    return (text != 0 && (length < t->minLength || length > t->maxLength)) ? text : 0;
}

// The first failing check of one row.
std::optional<Failure> checkRow(BACnetTable table, int rowNumber, const BACnetObjectRow& r)
{
    const TableTexts& texts = table == BACnetTable::Read ? readTexts : writeTexts;
    const auto fail = [table, rowNumber](int column, int text, const QString& appended = {}) {
        return Failure::inRow(ObjectEditorText::ErrorRow, rowNumber, text, appended)
            .at(failureTable(table), column);
    };

    // A missing or non-numeric unit reads as -1 and so fails the range 0..65535.
    const qint64 unit = toNumber(r.Eng_Unit, -1);
    if (unit < 0 || unit > 65535)
        return fail(EngUnitColumn, texts.engUnit);

    const qint64 position = toNumber(r.Position, -1);
    // The highest allowed position, AreaSize - 1, is appended to the message.
    if (position < 0 || position > AreaSize - 1)
        return fail(PositionColumn, texts.position, QString::number(AreaSize - 1));

    // The type as the row stores it, compared exactly.
    const ObjectTypes::Type* type = ObjectTypes::byStoredName(r.Data_Type);
    // A binary row returns here, so its Length is never checked.
    if (isBinary(table, type)) {
        // A binary object lives in one bit of the byte at Position. The list
        // only offers 0 to 7; a hand-edited document may hold anything.
        const qint64 bit = toNumber(r.Bit, -1);
        if (bit < 0 || bit > 7)
            return fail(BitColumn, texts.bit);
        return std::nullopt;
    }
    // A missing length reads as 0. That passes the last-byte test but can still fail the type's
    // length rule.
    const qint64 length = toNumber(r.Length, 0);
    if (const int text = lengthRuleText(table, type, length))
        return fail(LengthColumn, text);
    // The last byte, Position + Length - 1, must stay below the area size.
    if (length > AreaSize - position)
        return fail(LengthColumn, texts.lastByte);
    return std::nullopt;
}

} // namespace

std::optional<Failure> check(const BACnetSlaveDocument& doc, bool descLength)
{
    // The count runs across both tables. The row that first goes past the limit is only
    // remembered, and it is reported only when no other fault turns up. With limit 10, six read
    // rows and five write rows, it marks write row 5.
    const int limit = capacity(descLength);
    int total = 0;
    std::optional<Failure> pastLimit;
    for (BACnetTable t : { BACnetTable::Read, BACnetTable::Write }) {
        const QList<BACnetObjectRow>& rows = doc.rows(t);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).endsTable())
                break;
            // Only the first row beyond the limit matches, because total passes limit + 1 just
            // once.
            if (++total == limit + 1) {
                pastLimit = Failure::of(ObjectEditorText::TooManyRequests, QString::number(limit))
                                .at(failureTable(t), DataTypeColumn);
                pastLimit->row = int(i + 1);
            }
            // The first failing row stops the whole check, Read rows before Write rows.
            if (auto failure = checkRow(t, int(i + 1), rows.at(i)))
                return failure;
        }
        // The two callbacks take 1-based row numbers: one tells whether a row is still filled, the
        // other whether it is blank.
        const TableEndFault fault = tableEndFault(
            int(rows.size()), [&rows](int row) { return !rows.at(row - 1).endsTable(); },
            [&rows](int row) { return rows.at(row - 1).isBlank(); });
        const bool read = t == BACnetTable::Read;
        // Gap and partly filled faults are both reported in the Data_Type column of the row
        // tableEndFault names.
        if (fault.kind == TableEndFault::Kind::Gap)
            return Failure::inRow(ObjectEditorText::ErrorRow, fault.row,
                read ? ObjectEditorText::ReadDataTypeGap : ObjectEditorText::WriteDataTypeGap)
                .at(failureTable(t), DataTypeColumn);
        if (fault.kind == TableEndFault::Kind::PartlyFilled)
            return Failure::inRow(ObjectEditorText::ErrorRow, fault.row,
                read ? ObjectEditorText::ReadDataTypePartlyFilled
                     : ObjectEditorText::WriteDataTypePartlyFilled)
                .at(failureTable(t), DataTypeColumn);
    }
    return pastLimit;
}

QStringList Opening::capacityWarnings(const LangTable& texts) const
{
    QStringList warnings;
    const BACnetSlaveDocument& doc = objects.document;
    // Counts every row, including any that end the table, against capacity(). With 105 rows and
    // capacity 100, the warning reports 100 shown and 5 not loaded.
    for (auto [rows, tableName] : { std::pair { doc.read.size(), ObjectEditorText::ReadTab },
             std::pair { doc.write.size(), ObjectEditorText::WriteTab } }) {
        if (rows > capacity())
            warnings.append(capacityWarning(texts, texts.text(tableName), capacity(), rows - capacity()));
    }
    return warnings;
}

Opening openForEditing(const QString& parGenPath, const QString& objectsPath)
{
    Opening opening;
    // The parameter file is read only for its long-object-names setting, kept as descLength.
    opening.descLength = ParGen::load(parGenPath).longObjectNames();
    // The objects are loaded with the default set of required attributes.
    opening.objects = load(objectsPath);
    return opening;
}

} // namespace BACnetSlave
