#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class Clock;
class IcmpEcho;

// The reachability check of the update window: echo requests to the device
// until it has answered twice, or until five seconds have gone by.
namespace DevicePing {

// Result of the last echo request, as the update window keeps it.
enum PingResult { NoneYet = 0, ReplyWithData = 1, ReplyWithoutData = 2 };

inline constexpr int AttemptTimeoutMs = 400;
inline constexpr int OverallLimitMs = 5000;

// The 89 bytes every echo request carries: the digits 1 to 0 over and over.
QByteArray payload();

// Send_Ping. Sets ping_res to 0, then pings host (sent as given, unchecked).
// Returns true when the last reply carried data. A request that cannot be
// made ends the check at once with false and leaves ping_res as it was.
// betweenAttempts lets the window repaint between attempts; when it answers
// false (the user left) the check ends at once with false. It may be empty.
bool Send_Ping(IcmpEcho& icmp, Clock& clock, const QString& host, int& ping_res,
    const std::function<bool()>& betweenAttempts = {});

} // namespace DevicePing
