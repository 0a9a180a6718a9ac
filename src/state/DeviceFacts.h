#pragma once
#include <QString>

// Facts of the converter itself that several parts of the program rely on.
namespace DeviceFacts {

// The address a device answers on as it leaves the factory: the first
// address the update window offers, and the address of a configuration
// compiled without a parameter document.
inline constexpr int DefaultAddress[4] = { 192, 168, 2, 205 };
inline QString defaultAddressText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(DefaultAddress[0])
        .arg(DefaultAddress[1])
        .arg(DefaultAddress[2])
        .arg(DefaultAddress[3]);
}

// The UDP ports the device keeps for itself: the update tool reaches its
// application on the first. BACnet/IP may use neither.
inline constexpr int ApplicationPort = 10000;
inline constexpr int SecondPort = 10001;

// Characters of an object name the device keeps, without and with the
// 32-character description option.
inline constexpr int NameLength = 16;
inline constexpr int LongNameLength = 32;
inline constexpr int nameLength(bool longNames) { return longNames ? LongNameLength : NameLength; }

} // namespace DeviceFacts
