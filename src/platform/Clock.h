#pragma once
#include <QDateTime>

// Time as the program sees it; tests hand in a fixed or stepping clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary fixed start, never going back.
    virtual qint64 monotonicMs() const = 0;
    // Blocks the calling thread: nothing else happens meanwhile.
    virtual void sleepMs(int ms) = 0;
    // Lets ms pass while this thread's event loop runs: windows paint, take
    // input and timers fire. The caller must be ready for that.
    virtual void waitMs(int ms) = 0;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    void sleepMs(int ms) override;
    void waitMs(int ms) override;
};
