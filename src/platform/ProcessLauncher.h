#pragma once
#include <QString>

#include <map>

// Starts another program without a shell and follows it until it ends.
// It never ends a program it started.
class ProcessLauncher {
public:
    // What a started program is doing: still running, or ended with its exit status.
    struct State {
        bool running = false;
        qint64 exitStatus = 0;
    };

    virtual ~ProcessLauncher() = default;
    // parameters is a command-line text, split into arguments like a shell
    // would but never handed to one. Returns false when the start fails; on
    // success id names the program for state().
    virtual bool start(const QString& program, const QString& parameters, bool hidden, qint64* id) = 0;
    // The state of a program this launcher started. It asks the system about
    // this very child, so a number reused by another process cannot fool it.
    virtual State state(qint64 id) = 0;
};

class SystemProcessLauncher : public ProcessLauncher {
public:
    SystemProcessLauncher() = default;
    SystemProcessLauncher(const SystemProcessLauncher&) = delete;
    SystemProcessLauncher& operator=(const SystemProcessLauncher&) = delete;
    // Lets go of the children; those still running go on running.
    ~SystemProcessLauncher() override;

    bool start(const QString& program, const QString& parameters, bool hidden, qint64* id) override;
    State state(qint64 id) override;

private:
    struct Child {
        quintptr handle = 0; // Windows: the process handle; elsewhere unused
        bool ended = false;
        qint64 exitStatus = 0;
    };
    // Every child started, by id; an ended child keeps its exit status.
    std::map<qint64, Child> m_children;
};
