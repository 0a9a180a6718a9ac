/*
 * Holds the field tables that name the bytes of the two bank images: one for bank 1, one for the
 * LoRaWAN header of bank 2, one for a rule record and one for an object record. Each entry gives
 * an offset, a size in bytes, a Kind that says how the bytes are shown, and a name. Offsets in the
 * rule and object tables count from the start of one record, so a reader adds the record's own
 * position in the image. The four accessors hand out the constexpr arrays as spans, so callers
 * walk them without knowing their lengths.
 */
#include "BankLayout.h"

namespace BankLayout {

namespace {

using enum Kind;

// Entries ascend by offset and leave gaps unnamed; for example, bytes 0x010 to 0x027 belong to no
// field. A Chars field such as bacnet_device_name covers 16 bytes but shows only up to the first
// zero byte.
constexpr Field bank1[] = {
    { 0x000, 4, Number, "fixed_word_000" },
    { 0x004, 4, Number, "fixed_word_004" },
    { 0x008, 4, Number, "fixed_word_008" },
    { 0x00C, 4, Number, "fixed_word_00C" },
    { 0x028, 4, Address, "device_ip_address" },
    { 0x02C, 4, Address, "subnet_mask" },
    { 0x030, 4, Address, "default_gateway" },
    { 0x034, 2, Number, "fixed_port_034" },
    { 0x036, 2, Number, "fixed_port_036" },
    { 0x038, 2, Number, "fixed_port_038" },
    { 0x03A, 2, Number, "bacnet_ip_udp_port" },
    { 0x050, 16, Chars, "bacnet_device_name" },
    { 0x0F8, 4, Number, "object_table_address" },
    { 0x100, 1, Number, "mstp_mac_address" },
    { 0x101, 1, Number, "mstp_max_master" },
    { 0x102, 1, Number, "mstp_max_info_frames" },
    { 0x10E, 2, Number, "mstp_network_number" },
    { 0x12C, 4, Number, "mstp_device_instance" },
    { 0x134, 4, Number, "bacnet_ip_device_instance" },
    { 0x190, 4, Number, "mstp_baud_rate_copy" },
    { 0x19C, 4, Number, "mstp_baud_rate" },
    { 0x1A4, 4, Number, "fixed_baud_word" },
    { 0x1A8, 1, Number, "mstp_parity_copy" },
    { 0x1AB, 1, Number, "mstp_parity" },
    { 0x1B3, 1, Number, "fixed_byte_1B3" },
    { 0x1B4, 8, Bytes, "fixed_bytes_1B4" },
    { 0x4E8, 2, Number, "dhcp_flags" },
    { 0x514, 32, Chars, "host_name" },
    { 0x53C, 4, Address, "secondary_dns" },
    { 0x58C, 4, Address, "primary_dns" },
    { 0x65C, 4, Number, "lorawan_block_address" },
    { 0x66C, 8, Chars, "format_stamp" },
};


// The two rule counts take their offsets from UplinkCountOffset (0x50) and DownlinkCountOffset
// (0x52), so any code using those constants reads the same bytes. The keys are Hex, so a 16-byte
// key shows as 32 digits.
constexpr Field header[] = {
    { 0x00, 1, Number, "band_code" },
    { 0x01, 1, Number, "network_type" },
    { 0x02, 1, Number, "activation_method" },
    { 0x03, 1, Number, "data_rate" },
    { 0x04, 4, Hex, "device_address" },
    { 0x08, 8, Hex, "join_eui" },
    { 0x10, 16, Hex, "network_session_key" },
    { 0x20, 16, Hex, "application_session_key" },
    { 0x30, 16, Hex, "application_key" },
    { 0x40, 1, Number, "adaptive_data_rate" },
    { 0x41, 1, Number, "confirmed_uplinks" },
    { 0x42, 1, Number, "max_payload_size" },
    { 0x43, 1, Number, "variable_port" },
    { 0x44, 4, Number, "transmit_interval" },
    { 0x48, 4, Number, "uplink_table_address" },
    { 0x4C, 4, Number, "downlink_table_address" },
    { UplinkCountOffset, 2, Number, "uplink_rules" },
    { DownlinkCountOffset, 2, Number, "downlink_rules" },
    { 0x54, 1, Number, "frequency_sub_band" },
    { 0x55, 1, Number, "link_check_period" },
};

// Bytes 6 and 7 of a rule record are left unnamed, so period_s starts at offset 8.
constexpr Field rule[] = {
    { 0, 2, Number, "start_byte" },
    { 2, 2, Number, "num_bytes" },
    { 4, 1, Number, "triggers" }, // bit 0 on change, bit 1 on command, bit 2 on timer
    { 5, 1, Number, "port" },
    { 8, 4, Number, "period_s" },
};

// The name pointer uses ObjectNameAddressOffset rather than a literal 8, so this table and any
// code using the constant name the same four bytes.
constexpr Field object[] = {
    { 0, 4, Number, "position" },
    { 4, 2, Number, "eng_unit" },
    { 6, 1, Number, "length" },
    { 7, 1, Number, "direction" }, // 0 read, 1 write
    { ObjectNameAddressOffset, 4, Number, "name_address" },
    { 12, 2, Number, "row" },
    { 14, 1, Number, "bit" },
};

} // namespace

// Each array becomes a span of its full length. The arrays have static storage, so the spans stay
// valid for the whole run.
std::span<const Field> bank1Fields() { return bank1; }
std::span<const Field> loRaWANHeaderFields() { return header; }
std::span<const Field> ruleRecordFields() { return rule; }
std::span<const Field> objectRecordFields() { return object; }

} // namespace BankLayout
