// The reachability check before an update: its loop on scripted replies, and
// the system's echo against this machine.
#include "update/DevicePing.h"

#include "platform/IcmpEcho.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

using Echo = FakeIcmpEcho;

TEST(DevicePing, SendsTheFixedRequestToTheHostAsGiven)
{
    FakeClock clock;
    FakeIcmpEcho icmp(clock);
    icmp.script = { Echo::reply(89), Echo::reply(89) };
    int ping_res = 7;
    // The host is passed on as given, leading blank included.
    EXPECT_TRUE(DevicePing::Send_Ping(icmp, clock, " 127.0.0.1", ping_res));
    ASSERT_EQ(icmp.requests.size(), 2);
    const QByteArray digits
        = "12345678901234567890123456789012345678901234567890123456789012345678901234567890123456789";
    ASSERT_EQ(digits.size(), 89);
    // Both attempts carry the same 89-digit payload, sequence 0 and a 400 ms timeout.
    for (const FakeIcmpEcho::Request& r : icmp.requests) {
        EXPECT_EQ(r.host, " 127.0.0.1");
        EXPECT_EQ(r.payload, digits);
        EXPECT_EQ(r.sequence, 0);
        EXPECT_EQ(r.timeoutMs, 400);
    }
}

TEST(DevicePing, LoopEndsAfterTwoAnswersOrFiveSeconds)
{
    struct Case {
        const char* name;
        std::deque<Echo::Scripted> script;
        bool result;
        int ping_res;
        int requests;
    };
    const Case cases[] = {
        { "answers twice", { Echo::reply(89), Echo::reply(89) }, true, 1, 2 },
        { "answers on the second and third try", { Echo::timeout(), Echo::reply(89), Echo::reply(89) }, true,
            1, 3 },
        // Attempts end at 400, 800, ... ms; the one ending at 5200 ms is the last.
        { "never answers", {}, false, 2, 13 },
        // One reply, then silence for the rest of the five seconds.
        { "answers once, then not again", { Echo::reply(89) }, false, 2, 14 },
        { "a reply without data counts as none", { Echo::reply(0, 400), Echo::reply(89), Echo::reply(89) },
            true, 1, 3 },
        { "request cannot be made", { Echo::failure() }, false, 0, 1 },
        { "failure after a silent attempt keeps its result", { Echo::timeout(), Echo::failure() }, false, 2,
            2 },
        { "failure after one answer keeps its result", { Echo::reply(89), Echo::failure() }, false, 1, 2 },
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakeIcmpEcho icmp(clock);
        icmp.script = c.script;
        // Starting from 5 shows that every path writes ping_res: 0 when the request cannot be
        // made, 1 after one answer, 2 otherwise.
        int ping_res = 5;
        int repaints = 0;
        EXPECT_EQ(DevicePing::Send_Ping(icmp, clock, "127.0.0.1", ping_res,
                      [&] {
                          ++repaints;
                          return true;
                      }),
            c.result)
            << c.name;
        EXPECT_EQ(ping_res, c.ping_res) << c.name;
        EXPECT_EQ(icmp.requests.size(), c.requests) << c.name;
        // At least one callback falls between each pair of attempts.
        EXPECT_GE(repaints, c.requests - 1) << c.name;
    }
}

TEST(DevicePing, SystemEchoReachesThisMachine)
{
    SystemIcmpEcho icmp;
    const IcmpEcho::Result r = icmp.echo("127.0.0.1", DevicePing::payload(), 0, 400);
    // Opening an ICMP socket may be refused on this system, so the test skips instead of failing.
    if (r.kind == IcmpEcho::Result::Kind::Failed && r.error.startsWith("Cannot open"))
        GTEST_SKIP() << "this system allows no ICMP socket: " << r.error.toStdString();
    ASSERT_EQ(r.kind, IcmpEcho::Result::Kind::Reply) << r.error.toStdString();
    EXPECT_EQ(r.dataBytes, 89);

    SystemClock clock;
    int ping_res = 0;
    EXPECT_TRUE(DevicePing::Send_Ping(icmp, clock, "127.0.0.1", ping_res));
    EXPECT_EQ(ping_res, 1);
}

TEST(DevicePing, SystemEchoRefusesTextThatIsNoAddress)
{
    SystemIcmpEcho icmp;
    // Each text is not a dotted four-part address, so the echo fails without reaching the network.
    for (const char* host : { "", "127.0.0", "127.0.0.1.1", "127.0.0.256", "localhost.x.y.z" }) {
        const IcmpEcho::Result r = icmp.echo(QString::fromLatin1(host), DevicePing::payload(), 0, 400);
        EXPECT_EQ(r.kind, IcmpEcho::Result::Kind::Failed) << host;
    }
}
