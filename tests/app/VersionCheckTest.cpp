/*
 * Tests the version check against a local HTTP server. Conv_Version turns version text into a
 * number. Check_Version fetches an answer through a TcpHttpGet and reports whether it offers a
 * version above 1.001, which these cases treat as the same version. The main window's update timer
 * then shows or hides a download link based on that result. localClient aims the client at the
 * local server and a fake clock, so time limits depend on clock reads rather than wall time, and a
 * single server and client are fed several answers in turn through setReply or setBody.
 */
#include "state/VersionCheck.h"
#include "app/UCadrixeFirmWare.h"
#include "platform/HttpGet.h"
#include "state/Identity.h"
#include "support/LocalHttpServer.h"
#include "support/TestApp.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The connect limit and the read limit both use limitMs, measured against the given clock rather
// than real time.
TcpHttpGet localClient(const LocalHttpServer& server, Clock& clock, int limitMs = 2000)
{
    TcpHttpGet http(clock);
    http.host = QStringLiteral("127.0.0.1");
    http.port = server.port();
    http.connectLimitMs = limitMs;
    http.readLimitMs = limitMs;
    return http;
}

// Returns the first href value in the label's HTML, or an empty string when there is none.
QString hrefOf(const QString& html)
{
    return QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(html).captured(1);
}

} // namespace

// As these cases show, the number is what follows the first blank, or the whole text when there is
// no blank, with blanks around it ignored. Characters 1, 3, 4 and 5 must be digits, and character
// 2 is skipped: "1x002" gives 1, 0, 0, 2, hence 1002. A leading blank leaves "VER. 2.345" as the
// number, which fails with -1.
TEST(VersionCheck, ConvVersionReadsFirstThirdFourthAndFifthCharacters)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        { "1.001", 1001 },
        { "VER. 1.002", 1002 },
        { "VER. 0.000", 0 },
        { "VER.   2.345  ", 2345 }, // blanks around the number are removed
        { " VER. 2.345", -1 }, // a leading blank is the first blank
        { "VER. 1x002", 1002 }, // the 2nd character is not looked at
        { "VER. 1.002 beta", 1002 },
        { "VER.1.002", -1 }, // no blank: "VER." would be the number
        { "VER. 1.00", -1 }, // fewer than five characters
        { "VER. 1.0a2", -1 },
        { "VER. -.001", -1 },
        { "", -1 },
        { "<html><head>", -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(VersionCheck::Conv_Version(QString::fromLatin1(c.text)), c.expected) << c.text;
}

// Only a 200 answer with a complete body holding a version above 1.001 counts as newer. A
// different status, a body shorter than Content-Length, a missing status line, an HTML page or an
// oversized body all mean no newer version.
TEST(VersionCheck, ServerAnswersDecideWhetherANewerVersionExists)
{
    // A newer version padded to over a megabyte; the case expects it refused despite the valid
    // version text.
    const QByteArray megabyte = "VER. 9.999" + QByteArray(1024 * 1024, ' ');
    const struct {
        const char* what;
        QByteArray raw;
        bool newer;
    } cases[] = {
        { "newer", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nVER. 1.002", true },
        { "same", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nVER. 1.001", false },
        { "older", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nVER. 0.500", false },
        { "unknown program", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nVER. 0.000", false },
        { "lower case, no length, line end", "HTTP/1.0 200 OK\r\n\r\nver. 1.002\r\n", true },
        { "html page",
            "HTTP/1.1 200 OK\r\n\r\n<!DOCTYPE html>\r\n<html><head><title>Error</title></head>"
            "<body>VER. 9.999</body></html>",
            false },
        { "empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false },
        { "error status", "HTTP/1.1 404 Not Found\r\nContent-Length: 10\r\n\r\nVER. 9.999", false },
        { "redirect", "HTTP/1.1 302 Found\r\nLocation: /x\r\n\r\nVER. 9.999", false },
        { "cut short", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nVER. 9.999", false },
        { "not http at all", "VER. 9.999\r\n\r\n", false },
        { "megabyte body", "HTTP/1.1 200 OK\r\n\r\n" + megabyte, false },
    };
    LocalHttpServer server;
    FakeClock clock;
    TcpHttpGet http = localClient(server, clock);
    // A single client serves every answer, so nothing left over from one request may change the
    // next result.
    for (const auto& c : cases) {
        server.setReply(c.raw);
        EXPECT_EQ(VersionCheck::Check_Version(http), c.newer) << c.what;
    }
}

TEST(VersionCheck, RequestIsAnHttp10GetWithTheFixedHeadersAndNoCookies)
{
    LocalHttpServer server;
    server.setBody("VER. 1.001");
    FakeClock clock;
    TcpHttpGet http = localClient(server, clock);
    VersionCheck::Check_Version(http);
    // A check makes exactly one request, with no retry.
    ASSERT_EQ(server.requests().size(), 1);
    const QByteArray request = server.requests().first();
    // The request line and three headers are compared exactly as sent; Host carries the local port
    // because the client was pointed there.
    EXPECT_TRUE(request.startsWith("GET /home/download/GetversionSW.asp?nomesw=CFGQ488 HTTP/1.0\r\n"));
    EXPECT_TRUE(
        request.contains("\r\nAccept: text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8\r\n"));
    EXPECT_TRUE(request.contains("\r\nUser-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"));
    EXPECT_TRUE(request.contains("\r\nHost: 127.0.0.1:" + QByteArray::number(server.port()) + "\r\n"));
    EXPECT_FALSE(request.toLower().contains("cookie"));
}

TEST(VersionCheck, ServersTooSlowToAnswerAreGivenUpAtTheLimit)
{
    const struct {
        const char* what;
        LocalHttpServer::Behaviour behaviour;
    } cases[] = {
        { "accepts and never answers", LocalHttpServer::Behaviour::Silent },
        { "answers a byte at a time, too slowly", LocalHttpServer::Behaviour::Drip },
    };
    LocalHttpServer server;
    const int limitMs = 300;
    // Every look at the clock moves it on by 10 ms, so the limit passes after
    // a few looks however busy the machine is. The dripping answer would be
    // complete after some seconds: only the limit can refuse it.
    FakeClock clock;
    clock.tickMs = 10;
    TcpHttpGet http = localClient(server, clock, limitMs);
    for (const auto& c : cases) {
        server.setReply("HTTP/1.1 200 OK\r\n\r\nVER. 9.999" + QByteArray(100, ' '), c.behaviour);
        const qint64 start = clock.ms;
        EXPECT_FALSE(VersionCheck::Check_Version(http)) << c.what;
        // By its own clock the client waited no longer than its two limits.
        EXPECT_LE(clock.ms - start, 2 * limitMs + clock.tickMs) << c.what;
    }
}

TEST(VersionCheck, NoServerMeansNoNewerVersion)
{
    FakeClock clock;
    TcpHttpGet none(clock); // no host: fails without touching the network
    EXPECT_FALSE(VersionCheck::Check_Version(none));

    quint16 closedPort;
    {
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    TcpHttpGet refused(clock);
    refused.host = QStringLiteral("127.0.0.1");
    refused.port = closedPort;
    EXPECT_FALSE(VersionCheck::Check_Version(refused));
}

TEST(VersionCheck, MainWindowTimerShowsTheLinkOnlyWhileANewerVersionIsOffered)
{
    LocalHttpServer server;
    TestApp app;
    app.http.host = QStringLiteral("127.0.0.1");
    app.http.port = server.port();
    app.start();
    TFCadrixeFirmWare* main = app.windows->main();

    server.setBody("VER. 1.002");
    // The timer handler is called directly instead of waiting for the timer to fire.
    main->Timer_UpdateTimer();
    EXPECT_FALSE(main->LL_Update->isHidden());
    EXPECT_TRUE(main->LL_Update->text().contains(app.state.text(19).toHtmlEscaped()));
    EXPECT_TRUE(main->Timer_Update->isActive());
    // After a check the timer repeats every 7200000 ms, which is two hours.
    EXPECT_EQ(main->Timer_Update->interval(), 7200000);

    // Activating the link with its own href must open the maker's download page through app.urls.
    emit main->LL_Update->linkActivated(hrefOf(main->LL_Update->text()));
    ASSERT_EQ(app.urls.opened.size(), 1);
    EXPECT_EQ(app.urls.opened[0],
        QUrl(QStringLiteral("http://%1/Home/download/download.asp#DEVQ488").arg(Identity::Maker_Host)));

    // A server error hides the link again and shows no dialog, and each handler call made exactly
    // one request.
    server.setReply("HTTP/1.1 500 Internal Server Error\r\n\r\n");
    main->Timer_UpdateTimer();
    EXPECT_TRUE(main->LL_Update->isHidden());
    EXPECT_TRUE(app.dialogs.shown.isEmpty()); // failures stay silent
    EXPECT_EQ(server.requests().size(), 2);
}
