/*
 * Validates the read and write tables of a master access document and reports the first fault it
 * finds. check() runs checkReadRow on the enabled rows of the read table up to its end, then
 * checks that table's end for gaps and partly filled rows, and then does the same for the write
 * table. It returns at the first failure, so once the read table has a fault the write table is
 * never examined. Each row check tests its columns in a fixed order, reading cell text as numbers,
 * addresses or known names through the shared helpers here. Message texts are chosen by number,
 * and each failure carries its table and column so the caller can point at the cell.
 */
#include "bacnet/MasterAccessCheck.h"
#include "bacnet/MasterAccessTexts.h"
#include "bacnet/ObjectTypes.h"

#include "core/Numbers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace MasterAccess {

namespace {

// Most comparisons go through this helper, so they ignore surrounding blanks and letter case.
QString upperTrimmed(const QString& s) { return s.trimmed().toUpper(); }

// Text that is not a number reads as -1. Any range that starts at 0 or above therefore also
// rejects non-numbers.
bool inRange(const QString& text, qint64 low, qint64 high)
{
    const qint64 v = numberOrMinus1(text);
    return v >= low && v <= high;
}

bool isByte(const QString& text) { return inRange(text, 0, 255); }

// Codes 128 to 1023 are accepted as type numbers without a named entry; objectTypeCode uses the
// same bounds.
bool isProprietaryType(int code) { return code >= 128 && code <= 1023; }

// The property column also accepts a bare number from 512 to 4194303, which readProperty treats as
// valid for every object type.
bool isProprietaryProperty(const QString& property) { return inRange(property, 512, 4194303); }

// The comparison is made after trimming and upper-casing, so "present value (85)" also matches.
bool isPresentValue(const QString& property)
{
    return upperTrimmed(property) == QLatin1String("PRESENT VALUE (85)");
}

// Size of the present value in the data area by object type; -1 when it has none fixed.
int presentValueSize(int code)
{
    // Gives -1 when the code has no type entry, as for a proprietary type.
    const ObjectTypes::Type* type = ObjectTypes::byMasterCode(code);
    return type ? type->masterValueSize : -1;
}

// valid tells whether the property may be read from this object type. size gives its byte count,
// or -1 when it is not fixed.
struct ReadProperty {
    bool valid = false;
    int size = -1;
};

// The present value and proprietary property numbers are handled before the list of names, because
// their size depends on the type or is unknown.
ReadProperty readProperty(const QString& property, int code)
{
    if (isPresentValue(property))
        return { true, presentValueSize(code) };
    if (isProprietaryProperty(property))
        return { true, -1 };
    const QString p = upperTrimmed(property);
    // Which types have a property follows from their family; a proprietary type has none of them.
    const ObjectTypes::Type* type = ObjectTypes::byMasterCode(code);
    // Gives false when the type is unknown, so a proprietary type fails every property tied to a
    // family. UNITS is tested by exclusion, so proprietary types do pass it.
    const auto family = [type](ObjectTypes::Family f) { return type && type->family == f; };
    const bool accumulator = type && type->id == ObjectTypes::Id::Accumulator;
    if (p == QLatin1String("OBJECT IDENTIFIER (75)"))
        return { true, 4 };
    if (p == QLatin1String("UNITS (117)"))
        return { !family(ObjectTypes::Family::Binary) && !family(ObjectTypes::Family::MultiState), 4 };
    // Scale and prescale are valid only when the type is the accumulator.
    if (p == QLatin1String("SCALE (187)"))
        return { accumulator, 1 };
    if (p == QLatin1String("PRESCALE (185)"))
        return { accumulator, 5 };
    if (p == QLatin1String("POLARITY (84)"))
        return { family(ObjectTypes::Family::Binary), 1 };
    if (p == QLatin1String("EVENT STATE (36)"))
        return { true, 4 };
    if (p == QLatin1String("STATUS FLAGS (111)"))
        return { true, 1 };
    if (p == QLatin1String("OBJECT TYPE (79)"))
        return { true, 2 };
    if (p == QLatin1String("NUMBER OF STATES (74)"))
        return { family(ObjectTypes::Family::MultiState), 4 };
    // Any other property name is invalid for every type, with size -1.
    return {};
}

// The data type a present value of this object type is written as; empty
// when the type has none (proprietary types take any).
QString expectedDataType(int code)
{
    // A type not marked inMasterWrite gives an empty result, which checkWriteRow reports as a
    // data-type error.
    const ObjectTypes::Type* type = ObjectTypes::byMasterCode(code);
    return type && type->inMasterWrite ? QString::fromLatin1(type->presentValueType) : QString();
}

// A failed check of a row: its text number (0: it passed) and the column at fault.
struct Fault {
    int text = 0;
    int column = 0;
    // Lets a Fault be tested directly in an if, as both row checks do with checkDestination's
    // result.
    explicit operator bool() const { return text != 0; }
};

// The text numbers of the destination checks, the read and the write table
// each with their own wording, and the columns of the destination fields.
struct DestinationTexts {
    // The read and write instances below differ only in these numbers, so one destination check
    // serves both tables.
    int network;
    int lengthNumber;
    int address1;
    int address2;
    int address6;
    int lengthText;
    int byteRange;
    int tooMany;
    int tooFew;
    int networkColumn;
    int lengthColumn;
    int addressColumn;
};

const DestinationTexts ReadDestination {
    .network = MasterAccessText::ReadDestinationNetworkRange,
    .lengthNumber = MasterAccessText::ReadDestinationLengthError,
    .address1 = MasterAccessText::ReadDestinationAddressByteRange,
    .address2 = MasterAccessText::ReadDestinationAddressWordRange,
    .address6 = MasterAccessText::ReadDestinationAddressForm,
    .lengthText = MasterAccessText::ReadDestinationLengthNotListed,
    .byteRange = MasterAccessText::ReadDestinationAddressBytesRange,
    .tooMany = MasterAccessText::ReadDestinationAddressTooLong,
    .tooFew = MasterAccessText::ReadDestinationAddressTooShort,
    .networkColumn = R_DNet,
    .lengthColumn = R_DLen,
    .addressColumn = R_DAdd,
};
const DestinationTexts WriteDestination {
    .network = MasterAccessText::WriteDestinationNetworkRange,
    .lengthNumber = MasterAccessText::WriteDestinationLengthError,
    .address1 = MasterAccessText::WriteDestinationAddressByteRange,
    .address2 = MasterAccessText::WriteDestinationAddressWordRange,
    .address6 = MasterAccessText::WriteDestinationAddressForm,
    .lengthText = MasterAccessText::WriteDestinationLengthNotListed,
    .byteRange = MasterAccessText::WriteDestinationAddressBytesRange,
    .tooMany = MasterAccessText::WriteDestinationAddressTooLong,
    .tooFew = MasterAccessText::WriteDestinationAddressTooShort,
    .networkColumn = W_DNet,
    .lengthColumn = W_DLen,
    .addressColumn = W_DAdd,
};

bool isIPv4WithPort(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    return parts.size() == 2 && isIPv4(parts.at(0)) && inRange(parts.at(1), 0, 65535);
}

// "M1" to "M8": the address is exactly n bytes separated by ",".
int checkByteList(const QString& address, int n, const DestinationTexts& t)
{
    // An empty address lacks every byte.
    if (address.trimmed().isEmpty())
        return t.tooFew;
    // Only the first n parts are range-checked, and only then is the count compared. A bad byte is
    // therefore reported ahead of a wrong count. For M2: "1,300" gives byteRange, "1,2,3" gives
    // tooMany, and "1" gives tooFew.
    const QStringList parts = address.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size() && i < n; ++i) {
        if (!isByte(parts.at(i)))
            return t.byteRange;
    }
    if (parts.size() > n)
        return t.tooMany;
    if (parts.size() < n)
        return t.tooFew;
    return 0;
}

// The first fault of the destination fields, if any.
Fault checkDestination(
    const QString& network, const QString& length, const QString& address, const DestinationTexts& t)
{
    // The network is checked first, so a fault there hides any length or address fault.
    if (!inRange(network, 1, 65535))
        return { t.network, t.networkColumn };
    const auto addressFault = [&t](int text) { return Fault { text, t.addressColumn }; };
    // The length is upper-cased before comparison, so "m3" is taken as "M3".
    const QString len = upperTrimmed(length);
    if (len == QLatin1String("1"))
        return addressFault(isByte(address) ? 0 : t.address1);
    if (len == QLatin1String("2"))
        return addressFault(inRange(address, 1, 65535) ? 0 : t.address2);
    if (len == QLatin1String("6"))
        return addressFault(isIPv4WithPort(address) ? 0 : t.address6);
    // Only M1 to M8 are accepted here. "M3" makes the address need exactly three bytes, while "M9"
    // or "M0" fall through to the length faults below.
    if (len.size() == 2 && len.at(0) == QLatin1Char('M') && len.at(1) >= QLatin1Char('1')
        && len.at(1) <= QLatin1Char('8'))
        return addressFault(checkByteList(address, len.at(1).digitValue(), t));
    // A numeric length other than 1, 2 or 6 gets the number wording, and anything else gets the
    // not-listed wording. Both point at the length column.
    if (Numbers::readLenient(len))
        return { t.lengthNumber, t.lengthColumn };
    return { t.lengthText, t.lengthColumn };
}

// The address check shared by both tables; 0 when it passes.
int checkAddress(const QString& address, int bacnetType, int ipText, int slaveText)
{
    // Type 0 needs an IPv4 address and type 1 a number from 0 to 254. Addresses of any other type
    // are not checked here.
    if (bacnetType == 0 && !isIPv4(address))
        return ipText;
    if (bacnetType == 1 && !inRange(address, 0, 254))
        return slaveText;
    return 0;
}

std::optional<Failure> checkReadRow(const TableData& table, int rowNumber, int bacnetType)
{
    const auto cell = [&](int column) -> const QString& { return table.cell(rowNumber, column); };
    // Every failure carries the read-row prefix, the row number and the column, so the message can
    // name the cell.
    const auto fail = [rowNumber](int column, int text, const QString& appended = QString()) {
        return std::optional(
            Failure::inRow(MasterAccessText::ReadErrorRow, rowNumber, text, appended).at(ReadTable, column));
    };
    // The checks follow a fixed column order, and the first one that fails is returned.
    if (const int t = checkAddress(cell(R_Address), bacnetType, MasterAccessText::ReadIpAddressError,
            MasterAccessText::ReadSlaveIdRange))
        return fail(R_Address, t);
    const int code = objectTypeCode(cell(R_ObjectType));
    // A code of 0 means the cell is neither a known name nor a proprietary number.
    if (code == 0)
        return fail(R_ObjectType, MasterAccessText::ReadObjectTypeError);
    // The instance must lie from 0 to 4294967295, the unsigned 32-bit range, which is why the
    // bounds are qint64.
    if (!inRange(cell(R_Instance), 0, 4294967295LL))
        return fail(R_Instance, MasterAccessText::ReadInstanceRange);
    if (!readProperty(cell(R_Property), code).valid)
        return fail(R_Property, MasterAccessText::ReadPropertyError);
    if (!inRange(cell(R_NByte), 0, 255))
        return fail(R_NByte, MasterAccessText::ReadNByteRange);
    // The destination fields are checked only when EnDest reads "Y" after trimming, in either
    // letter case; otherwise they may hold anything.
    if (upperTrimmed(cell(R_EnDest)) == QLatin1String("Y")) {
        if (const Fault f = checkDestination(cell(R_DNet), cell(R_DLen), cell(R_DAdd), ReadDestination))
            return fail(f.column, f.text);
    }
    if (!inRange(cell(R_PollTime), 0, 100000000))
        return fail(R_PollTime, MasterAccessText::ReadPollTimeRange);
    if (!inRange(cell(R_MaxErr), 0, 65535))
        return fail(R_MaxErr, MasterAccessText::ReadMaxErrRange);
    // Unlike EnDest, FloatToInt must be exactly "Y". Only then must the factor be a decimal
    // number.
    if (cell(R_FloatToInt) == QLatin1String("Y") && !isDecimalNumber(cell(R_Factor)))
        return fail(R_Factor, MasterAccessText::ReadFactorError);
    return std::nullopt;
}

std::optional<Failure> checkWriteRow(const TableData& table, int rowNumber, int bacnetType)
{
    const auto cell = [&](int column) -> const QString& { return table.cell(rowNumber, column); };
    const auto fail = [rowNumber](int column, int text, const QString& appended = QString()) {
        return std::optional(Failure::inRow(MasterAccessText::WriteErrorRow, rowNumber, text, appended)
                                 .at(WriteTable, column));
    };
    if (const int t = checkAddress(cell(W_Address), bacnetType, MasterAccessText::WriteIpAddressError,
            MasterAccessText::WriteSlaveIdRange))
        return fail(W_Address, t);
    const int code = objectTypeCode(cell(W_ObjectType));
    // writableObjectType also rejects code 0, so an unknown name fails here.
    if (!writableObjectType(code))
        return fail(W_ObjectType, MasterAccessText::WriteObjectTypeError);
    if (!inRange(cell(W_Instance), 0, 4294967295LL))
        return fail(W_Instance, MasterAccessText::WriteInstanceRange);
    const QString& property = cell(W_Property);
    // Writes are limited to the present value or a proprietary property number.
    if (!isPresentValue(property) && !isProprietaryProperty(property))
        return fail(W_Property, MasterAccessText::WritePropertyError);
    const QString& dataType = cell(W_DataType);
    // A proprietary property or a proprietary type skips the data-type check. Otherwise the cell
    // must equal the type's expected name, ignoring case, and that name is appended to the
    // message, for example "Real".
    if (isPresentValue(property) && !isProprietaryType(code)) {
        const QString expected = expectedDataType(code);
        if (expected.isEmpty())
            return fail(W_DataType, MasterAccessText::WriteDataTypeError);
        if (upperTrimmed(dataType) != expected.toUpper())
            return fail(W_DataType, MasterAccessText::WriteDataTypeExpected, expected);
    }
    if (!inRange(cell(W_Priority), 0, 16))
        return fail(W_Priority, MasterAccessText::WritePriorityRange);
    // The byte limit follows the data-type cell even when that cell went unchecked above. For
    // "Real" the limit is 4, so NByte 5 fails with "4" appended.
    const int maxNByte = maxNByteOfDataType(dataType);
    if (!inRange(cell(W_NByte), 0, maxNByte))
        return fail(W_NByte, MasterAccessText::WriteNByteRange, QString::number(maxNByte));
    if (upperTrimmed(cell(W_EnDest)) == QLatin1String("Y")) {
        if (const Fault f = checkDestination(cell(W_DNet), cell(W_DLen), cell(W_DAdd), WriteDestination))
            return fail(f.column, f.text);
    }
    // The poll time is checked only when Timer is exactly "Y".
    if (cell(W_Timer) == QLatin1String("Y") && !inRange(cell(W_PollTime), 0, 100000000))
        return fail(W_PollTime, MasterAccessText::WritePollTimeRange);
    if (!inRange(cell(W_MaxErr), 0, 65535))
        return fail(W_MaxErr, MasterAccessText::WriteMaxErrRange);
    if (cell(W_IntToFloat) == QLatin1String("Y") && !isDecimalNumber(cell(W_Factor)))
        return fail(W_Factor, MasterAccessText::WriteFactorError);
    return std::nullopt;
}

} // namespace

// Lenient: the master check has always let blanks around a number pass.
qint64 numberOrMinus1(const QString& text) { return Numbers::readLenient(text).value_or(-1); }

bool isIPv4(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& p : parts) {
        if (!isByte(p))
            return false;
    }
    return true;
}

bool isDecimalNumber(const QString& text)
{
    // Whichever separator the regional settings use, both "," and "." are
    // folded into it first, so the result does not depend on them.
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale always reads "." as the decimal point. After folding, "1,5" reads as 1.5, while
    // "1,000.5" becomes "1.000.5" and fails.
    const double v = QLocale::c().toDouble(t, &ok);
    // Rejects results that parse but are not finite, such as infinity.
    return ok && std::isfinite(v);
}

int objectTypeCode(const QString& name)
{
    const QString n = upperTrimmed(name);
    // Names take precedence over numbers and are matched in upper case.
    if (const ObjectTypes::Type* type = ObjectTypes::byUpperMasterName(n))
        return type->masterCode;
    const qint64 number = numberOrMinus1(n);
    // Only proprietary numbers are accepted here, so "5" gives 0 unless it is itself a listed
    // name.
    return number >= 128 && number <= 1023 ? int(number) : 0;
}

bool writableObjectType(int code)
{
    // Inputs and accumulators are only read.
    const ObjectTypes::Type* type = ObjectTypes::byMasterCode(code);
    // A code with no type entry counts as writable as long as it is not 0.
    return code != 0 && !(type && type->onlyRead);
}

int readPropertySize(const QString& property, int code)
{
    const ReadProperty p = readProperty(property, code);
    // Gives -1 both for an invalid property and for a valid one without a fixed size.
    return p.valid ? p.size : -1;
}

int maxNByteOfDataType(const QString& dataType)
{
    // Compared trimmed and upper-cased, so "real" gives 4.
    const QString t = upperTrimmed(dataType);
    if (t == QLatin1String("NULL"))
        return 0;
    if (t == QLatin1String("BOOLEAN"))
        return 1;
    if (t == QLatin1String("UNSIGNED INT") || t == QLatin1String("SIGNED INT") || t == QLatin1String("REAL")
        || t == QLatin1String("ENUMERATED") || t == QLatin1String("DATE") || t == QLatin1String("TIME")
        || t == QLatin1String("OBJECT ID"))
        return 4;
    if (t == QLatin1String("DOUBLE"))
        return 8;
    if (t == QLatin1String("BIT STRING"))
        return 120;
    // Any unknown or empty data type allows up to 255 bytes.
    return 255;
}

namespace {

// What an empty row of a master table holds: any Enable, unticked boxes, and
// anything in the columns the user cannot see (the address column of a type
// without addresses, the conversion column, which is not stored).
BlankCells blankCells(const QList<StoredColumn>& stored, int columnCount, int bacnetType)
{
    using Kind = BlankCells::Kind;
    BlankCells blank;
    // Columns are numbered from 1, so column c sits at index c - 1. Columns missing from stored
    // stay NotLookedAt.
    blank.columns.assign(size_t(columnCount), Kind::NotLookedAt);
    for (const StoredColumn& c : stored) {
        const QLatin1String missing(c.missingDefault);
        // A stored column whose missing default is "N" is a tick box, so an unticked box counts as
        // blank.
        Kind kind = missing == QLatin1String("N") ? Kind::UncheckedBox : Kind::Empty;
        // The column numbered R_Enable, and the one numbered R_Address when the type has no
        // address column, are ignored when judging whether a row is empty.
        if (c.column == R_Enable || (c.column == R_Address && !hasAddressColumn(bacnetType)))
            kind = Kind::NotLookedAt;
        blank.columns[size_t(c.column - 1)] = kind;
    }
    return blank;
}

std::optional<Failure> endFault(CheckedTable which, const TableData& table, int key, const BlankCells& blank,
    int prefix, int gapText, int partlyFilledText)
{
    // Either fault is reported at the key column of its row, using the prefix and texts the caller
    // chose for its table.
    const TableEndFault fault = tableEndFault(table, key, blank);
    switch (fault.kind) {
    case TableEndFault::Kind::Gap:
        return Failure::inRow(prefix, fault.row, gapText).at(which, key);
    case TableEndFault::Kind::PartlyFilled:
        return Failure::inRow(prefix, fault.row, partlyFilledText).at(which, key);
    case TableEndFault::Kind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Failure> check(const Document& tables, int bacnetType)
{
    const TableData& read = tables.read;
    const TableData& write = tables.write;
    // Both tables use the same key column, chosen by bacnetType.
    const int key = keyColumn(bacnetType);
    const int readEnd = tableEnd(read, key);
    for (int r = 1; r <= readEnd; ++r) {
        // Only rows whose Enable is exactly "Y" are checked.
        if (read.cell(r, R_Enable) != QLatin1String("Y"))
            continue;
        // Returns at the first faulty enabled row, so each call reports at most one failure.
        if (auto f = checkReadRow(read, r, bacnetType))
            return f;
    }
    // The key is the address or, without an address column, the object type.
    const bool addressKey = hasAddressColumn(bacnetType);
    // The read table's end check runs only after every enabled read row has passed, and before any
    // write row is looked at.
    if (auto f = endFault(ReadTable, read, key, blankCells(readStoredColumns(), ReadColumnCount, bacnetType),
            MasterAccessText::ReadErrorRow, MasterAccessText::ReadKeyGap,
            addressKey ? MasterAccessText::ReadAddressPartlyFilled
                       : MasterAccessText::ReadObjectTypePartlyFilled))
        return f;
    const int writeEnd = tableEnd(write, key);
    for (int r = 1; r <= writeEnd; ++r) {
        if (write.cell(r, W_Enable) != QLatin1String("Y"))
            continue;
        if (auto f = checkWriteRow(write, r, bacnetType))
            return f;
    }
    if (auto f
        = endFault(WriteTable, write, key, blankCells(writeStoredColumns(), WriteColumnCount, bacnetType),
            MasterAccessText::WriteErrorRow, MasterAccessText::WriteKeyGap,
            addressKey ? MasterAccessText::WriteAddressPartlyFilled
                       : MasterAccessText::WriteObjectTypePartlyFilled))
        return f;
    // Reached only when neither table has a fault.
    return std::nullopt;
}

} // namespace MasterAccess
