#pragma once
// Fixed identity of this configurator and of the maker's web site.

namespace Identity {

inline constexpr const char* SW_Code = "CFGQ488";
inline constexpr const char* SW_Desc = "BACnet Slave / LoRaWAN - Converter";
inline constexpr const char* SW_Version = "1.001";
inline constexpr const char* Doc_Code = "DOCQ488";
// The maker's web host: the one place it is named.
inline constexpr const char* Maker_Host = "www.cadrix-devices.com";

} // namespace Identity
