#pragma once
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HttpGet.h"
#include "platform/IcmpEcho.h"
#include "platform/ProcessLauncher.h"
#include "platform/Services.h"
#include "platform/UrlOpener.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

// Records every message and answers questions and file dialogs from a script.
// A question the script does not answer is a fault of the test: it is
// reported through reportUnscripted and answered No (Cancel). A program that
// runs without a test, such as the gallery, sets unscriptedAnswer instead.
class FakeDialogs : public Dialogs {
public:
    enum class Kind { Error, Warning, Information, Question, QuestionCancel, SaveFile, OpenFile };
    struct Shown {
        Kind kind;
        QString text;
        QString dir; // file dialogs: the initial folder
        QString filter; // file dialogs: the filter
        QString selectedType; // save dialog with file types: the type it opened on
        QString optionCaption = {}; // save dialog with a check box: its caption
        bool option = false; // and whether it was ticked when the dialog opened
    };

    void error(QWidget*, const QString& text) override { shown.append({ Kind::Error, text, {}, {}, {} }); }
    void warning(QWidget*, const QString& text) override
    {
        shown.append({ Kind::Warning, text, {}, {}, {} });
    }
    void information(QWidget*, const QString& text) override
    {
        shown.append({ Kind::Information, text, {}, {}, {} });
    }
    bool questionYesNo(QWidget*, const QString& text) override;
    Answer questionYesNoCancel(QWidget*, const QString& text) override;
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        shown.append({ Kind::SaveFile, caption, dir, filter, {} });
        return nextFileName();
    }
    QString saveFileNameOfType(QWidget*, const QString& caption, const QString& dir, const QString& filter,
        QString& selectedType) override
    {
        shown.append({ Kind::SaveFile, caption, dir, filter, selectedType });
        if (!chosenTypes.empty()) {
            selectedType = chosenTypes.front();
            chosenTypes.pop_front();
        }
        return nextFileName();
    }
    QString saveFileNameWithOption(QWidget*, const QString& caption, const QString& dir,
        const QString& filter, QString& selectedType, const QString& optionCaption, bool& option) override
    {
        shown.append({ Kind::SaveFile, caption, dir, filter, selectedType, optionCaption, option });
        if (!chosenTypes.empty()) {
            selectedType = chosenTypes.front();
            chosenTypes.pop_front();
        }
        if (!options.empty()) {
            option = options.front();
            options.pop_front();
        }
        return nextFileName();
    }
    QString openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter) override
    {
        shown.append({ Kind::OpenFile, caption, dir, filter, {} });
        return nextFileName();
    }

    // Texts of the shown messages of one kind, in order.
    QStringList texts(Kind kind) const
    {
        QStringList out;
        for (const Shown& s : shown)
            if (s.kind == kind)
                out.append(s.text);
        return out;
    }
    QStringList errors() const { return texts(Kind::Error); }
    QStringList warnings() const { return texts(Kind::Warning); }
    QStringList questions() const { return texts(Kind::Question); }
    void clear() { shown.clear(); }

    QList<Shown> shown;
    std::deque<bool> yesNoAnswers;
    std::deque<Answer> yncAnswers;
    std::deque<QString> fileNames;
    std::deque<QString> chosenTypes; // save dialog with file types: the type picked (none: left as opened)
    std::deque<bool> options; // save dialog with a check box: how the user leaves it (none: as opened)
    // Set: the answer to every question the script does not answer.
    std::optional<Answer> unscriptedAnswer;
    // How an unscripted question is reported; the test main sets it to a test
    // failure. Unset, the program stops: a question nobody answers is never right.
    static inline std::function<void(const QString& question)> reportUnscripted;

private:
    Answer unscripted(const QString& text) const;
    QString nextFileName()
    {
        if (fileNames.empty())
            return {};
        QString f = fileNames.front();
        fileNames.pop_front();
        return f;
    }
};

// A clock that only moves when asked to, or by the sleeps of the code under test.
class FakeClock : public Clock {
public:
    QDateTime now() const override { return fixedNow; }
    qint64 monotonicMs() const override
    {
        const qint64 reading = ms;
        ms += tickMs;
        return reading;
    }
    void sleepMs(int m) override { ms += m; }
    // The time passes at once; what the event loop has pending runs.
    void waitMs(int m) override
    {
        ms += m;
        QCoreApplication::processEvents();
    }
    QDateTime fixedNow = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    mutable qint64 ms = 0;
    // Each reading moves the clock on by this much: code whose waits are real
    // (sockets) sees its deadline come after a known number of readings.
    qint64 tickMs = 0;
};

class FakeUrlOpener : public UrlOpener {
public:
    void open(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

// Pretends to start programs; each "runs" for runMs of the fake clock and
// then ends with exitStatus. onStart, when set, runs as a program starts.
class FakeLauncher : public ProcessLauncher {
public:
    explicit FakeLauncher(FakeClock& clock)
        : m_clock(clock)
    {
    }
    bool start(const QString& program, const QString& parameters, bool hidden, qint64* id) override
    {
        started.append({ program, parameters, hidden });
        if (failStart)
            return false;
        m_endsAt = m_clock.ms + runMs;
        if (id)
            *id = 4242;
        if (onStart)
            onStart();
        return true;
    }
    State state(qint64) override { return { m_clock.ms < m_endsAt, exitStatus }; }

    struct Start {
        QString program;
        QString parameters;
        bool hidden;
    };
    QList<Start> started;
    bool failStart = false;
    qint64 runMs = 0;
    qint64 exitStatus = 0;
    std::function<void()> onStart;

private:
    FakeClock& m_clock;
    qint64 m_endsAt = 0;
};

// Answers echo requests from a script of replies; each reply takes its time
// on the fake clock. With the script used up, every request times out.
class FakeIcmpEcho : public IcmpEcho {
public:
    explicit FakeIcmpEcho(FakeClock& clock)
        : m_clock(clock)
    {
    }
    struct Scripted {
        Result result;
        int takesMs;
    };
    static Scripted reply(int dataBytes, int takesMs = 2)
    {
        Result r;
        r.kind = Result::Kind::Reply;
        r.dataBytes = dataBytes;
        return { r, takesMs };
    }
    static Scripted timeout(int takesMs = 400)
    {
        Result r;
        r.kind = Result::Kind::TimedOut;
        return { r, takesMs };
    }
    static Scripted failure()
    {
        Result r;
        r.kind = Result::Kind::Failed;
        r.error = QStringLiteral("no route");
        return { r, 0 };
    }

    Result echo(const QString& host, const QByteArray& payload, quint16 sequence, int timeoutMs) override
    {
        requests.append({ host, payload, sequence, timeoutMs });
        Scripted next = timeout(timeoutMs);
        if (!script.empty()) {
            next = script.front();
            script.pop_front();
        }
        m_clock.ms += next.takesMs;
        return next.result;
    }

    struct Request {
        QString host;
        QByteArray payload;
        quint16 sequence;
        int timeoutMs;
    };
    std::deque<Scripted> script;
    QList<Request> requests;

private:
    FakeClock& m_clock;
};

// Every platform service as a fake, wired into services. The HTTP client is
// the real one on the fake clock, with no server until it is pointed at one
// on 127.0.0.1 (host and port).
struct FakeServices {
    FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeDialogs dialogs;
    FakeClock clock;
    FakeLauncher launcher { clock };
    FakeUrlOpener urls;
    TcpHttpGet http { clock };
    FakeIcmpEcho icmp { clock };
    Services services;
};
