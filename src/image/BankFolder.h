#pragma once
#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

class LangTable;

// The project's "bin" folder, which holds the bank files as a pair.
namespace BankImage {

QString bank1Path(const QString& projectPath);
QString bank2Path(const QString& projectPath);

// The bank files are replaced as a pair: both are written into "bin.new"
// beside "bin", then the two folders trade places and the old pair is
// removed. On Linux the trade is one step; elsewhere "bin" first moves aside
// to "bin.old", then "bin.new" becomes "bin". These are the points between
// the steps (OldPairMovedAside only where the trade takes two).
enum class SwapStep { NewPairWritten, OldPairMovedAside, NewPairInPlace };
// Told each point as it is passed; a test stops the program there as a crash would.
using SwapObserver = std::function<void(SwapStep)>;

// Writes the pair into the project's "bin" folder as described above. The
// regular files of "bin" other than the pair are carried over, those in its
// real sub-folders too; links are neither followed nor carried over, and
// neither are the temporary files of an interrupted bank write. A "bin" that
// is a link or a file is refused, never followed. False with the reason when
// anything fails; the old pair then stays.
bool replacePair(const QString& projectPath, const QByteArray& bank1, const QByteArray& bank2, QString* error,
    const SwapObserver& observer = {});

// Clears what a replacement stopped half-way leaves behind: an old pair moved
// aside with no "bin" in its place goes back, then "bin.new" and "bin.old"
// are removed. Runs under the project's BinLock, never beside a replacement
// of another program.
bool resolveInterruptedSwap(const QString& projectPath, QString* error);

// One compilation per project at a time: the update step and cadrix-cli
// compile hold this lock while they read the documents and replace the bank
// files, cadrix-cli dump while it reads them. It is the file "bin.lock" in the
// project folder; a lock left by a process that no longer runs is taken over.
class BinLock {
public:
    // How long a second compilation waits for the first before it gives up.
    static constexpr std::chrono::milliseconds Wait { 5000 };

    explicit BinLock(const QString& projectPath);

    // Takes the lock, waiting up to wait while another program holds it, then
    // clears what an interrupted replacement left. Returns the message that
    // stops the caller (BankFolderText::LockedByOther while another program
    // holds the lock, LockFailed when the lock file cannot be made), or an
    // empty text.
    QString take(const LangTable& texts, std::chrono::milliseconds wait = Wait);
    // Why take() failed: QLockFile::LockFailedError while another program
    // holds the lock, NoError when the lock was taken.
    QLockFile::LockError error() const { return m_lock.error(); }

private:
    QString m_projectPath;
    QLockFile m_lock;
};

} // namespace BankImage
