#pragma once
#include "image/BankImage.h"

#include <span>

// Where each value sits in the two bank images, for reading them back. The
// compiler writes the images; this table is how `dump` names their bytes.
namespace BankLayout {

enum class Kind {
    Number, // little-endian unsigned integer of 1, 2 or 4 bytes
    Address, // four octets, first octet first
    Chars, // one character per byte up to the first zero
    Hex, // bytes shown as hexadecimal digits, first byte first
    Bytes, // each byte as a number
};

struct Field {
    int offset;
    int size;
    Kind kind;
    const char* name;
};

// One entry per value of bank 1, in the order of its layout, without the
// object counts and the checksum.
std::span<const Field> bank1Fields();


using BankImage::ChecksumOffset;

// Bank 2: the LoRaWAN header, the two rule tables, the object table and the
// name strings of the objects.
std::span<const Field> loRaWANHeaderFields();
inline constexpr int UplinkCountOffset = 0x50;
inline constexpr int DownlinkCountOffset = 0x52;

using BankImage::UplinkTableOffset;
using BankImage::DownlinkTableOffset;
using BankImage::RuleRecords;
using BankImage::RuleRecordSize;
std::span<const Field> ruleRecordFields();

using BankImage::ObjectTableOffset;
using BankImage::ObjectRecordSize;
using BankImage::NameAreaSize;
// Slots of the object table: fewer with the 32-character names.
inline constexpr int SlotsShortNames = 2047;
inline constexpr int SlotsLongNames = 1023;
std::span<const Field> objectRecordFields();
inline constexpr int ObjectNameAddressOffset = 8; // within an object record

// Device address of a byte of bank 2.
inline constexpr quint32 bank2Address(int fileOffset)
{
    return BankImage::Bank2LoadAddress + quint32(fileOffset);
}
// Device address of the name area when the table has `count` slots.
inline constexpr quint32 nameAreaAddress(int count)
{
    return bank2Address(ObjectTableOffset + ObjectRecordSize * count);
}

} // namespace BankLayout
