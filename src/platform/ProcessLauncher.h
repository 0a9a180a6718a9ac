#pragma once
#include <QString>

// Starts another program without a shell and tells whether it still runs.
// It never ends a program it started.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // parameters is a command-line text, split into arguments like a shell
    // would but never handed to one. Returns false when the start fails.
    virtual bool start(const QString &program, const QString &parameters, bool hidden, qint64 *pid) = 0;
    virtual bool isRunning(qint64 pid) = 0;
};

class SystemProcessLauncher : public ProcessLauncher {
public:
    bool start(const QString &program, const QString &parameters, bool hidden, qint64 *pid) override;
    bool isRunning(qint64 pid) override;
};
