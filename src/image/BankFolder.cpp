#include "image/BankFolder.h"

#include "core/FileWrite.h"
#include "image/BankFolderTexts.h"
#include "texts/LangTable.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cstdio> // renameat2
#endif

namespace BankImage {

namespace {

namespace fs = std::filesystem;

// The three folders of a replacement, as file system paths.
struct BinFolders {
    fs::path project, bin, fresh, old;
    explicit BinFolders(const QString& projectPath)
    {
        project = fs::path(QDir(projectPath).absolutePath().toStdU16String());
        bin = project / "bin";
        fresh = project / "bin.new";
        old = project / "bin.old";
    }
};

QString shown(const fs::path& path)
{
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

bool failed(QString* error, const QString& what, const fs::path& path, const std::error_code& code)
{
    if (error)
        *error = what.arg(shown(path), QString::fromLocal8Bit(code.message()));
    return false;
}

// What stands at path itself, a link not followed; not_found when nothing does.
fs::file_type typeAt(const fs::path& path)
{
    std::error_code code;
    return fs::symlink_status(path, code).type();
}

bool present(const fs::path& path)
{
    const fs::file_type type = typeAt(path);
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

bool removeFolder(const fs::path& folder, QString* error)
{
    std::error_code code;
    // A link is removed itself, never what it points at.
    fs::remove_all(folder, code);
    return !code || failed(error, QStringLiteral("Cannot remove %1: %2"), folder, code);
}

bool renameFolder(const fs::path& from, const fs::path& to, QString* error)
{
    std::error_code code;
    fs::rename(from, to, code);
    return !code || failed(error, QStringLiteral("Cannot rename %1: %2"), from, code);
}

// Puts a file's or folder's content and names on the disk, so that a power
// cut after the swap finds what the swap put in place. Windows cannot open a
// folder for this; there the swap relies on the file system's own order.
void syncToDisk([[maybe_unused]] const fs::path& path)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    while (::fsync(fd) != 0 && errno == EINTR) { }
    ::close(fd);
#endif
}

// A temporary file of a bank write that did not finish: the writer's
// "bank1.bin.XXXXXX" beside the bank file. Never carried over.
bool isBankTemporary(const fs::path& name)
{
    static const QRegularExpression pattern(QStringLiteral("^bank[12]\\.bin\\.[A-Za-z0-9]{6}$"));
    return pattern.match(QString::fromStdU16String(name.u16string())).hasMatch();
}

// Copies the regular files of from into to, and those of its real
// sub-folders into sub-folders of the same names. Links, to files or folders,
// inside the project or outside, are neither followed nor copied: a link to
// a large folder, or to the project itself, must not be copied by every
// compilation. At the top the bank pair and bank temporaries are left out.
bool copyRegularFiles(const fs::path& from, const fs::path& to, bool top, QString* error)
{
    std::error_code code;
    fs::directory_iterator entry(from, code);
    for (; !code && entry != fs::directory_iterator(); entry.increment(code)) {
        const fs::path name = entry->path().filename();
        if (top && (name == "bank1.bin" || name == "bank2.bin" || isBankTemporary(name)))
            continue;
        const fs::file_type type = entry->symlink_status(code).type();
        if (code)
            return failed(error, QStringLiteral("Cannot read %1: %2"), entry->path(), code);
        if (type == fs::file_type::regular) {
            fs::copy_file(entry->path(), to / name, code);
            if (code)
                return failed(error, QStringLiteral("Cannot copy %1: %2"), entry->path(), code);
            syncToDisk(to / name);
        } else if (type == fs::file_type::directory) {
            fs::create_directory(to / name, code);
            if (code)
                return failed(error, QStringLiteral("Cannot create %1: %2"), to / name, code);
            if (!copyRegularFiles(entry->path(), to / name, false, error))
                return false;
            syncToDisk(to / name);
        }
    }
    return !code || failed(error, QStringLiteral("Cannot read %1: %2"), from, code);
}

enum class Exchange { Done, Unsupported, Failed };

// Trades the names of two folders in one step: there is no moment without
// either. Only Linux offers this (and not on every file system).
Exchange exchangeFolders(
    [[maybe_unused]] const fs::path& a, [[maybe_unused]] const fs::path& b, std::error_code& code)
{
#ifdef Q_OS_LINUX
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return Exchange::Done;
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)
        return Exchange::Unsupported;
    code = std::error_code(errno, std::generic_category());
    return Exchange::Failed;
#else
    code.clear();
    return Exchange::Unsupported;
#endif
}

} // namespace

QString bank1Path(const QString& projectPath)
{
    return QDir(projectPath).filePath(QStringLiteral("bin/bank1.bin"));
}

QString bank2Path(const QString& projectPath)
{
    return QDir(projectPath).filePath(QStringLiteral("bin/bank2.bin"));
}

bool resolveInterruptedSwap(const QString& projectPath, QString* error)
{
    const BinFolders folders(projectPath);
    // Stopped between the two renames: the old pair is whole in "bin.old".
    if (!present(folders.bin) && present(folders.old) && !renameFolder(folders.old, folders.bin, error))
        return false;
    return removeFolder(folders.fresh, error) && removeFolder(folders.old, error);
}

bool replacePair(const QString& projectPath, const QByteArray& bank1, const QByteArray& bank2, QString* error,
    const SwapObserver& observer)
{
    const auto reached = [&observer](SwapStep step) {
        if (observer)
            observer(step);
    };
    if (!resolveInterruptedSwap(projectPath, error))
        return false;
    const BinFolders folders(projectPath);
    std::error_code code;
    // Only a real folder is replaced: a link in its place is not followed,
    // and a file there is not the bank folder.
    const fs::file_type binType = fs::symlink_status(folders.bin, code).type();
    const bool binExists = binType != fs::file_type::not_found;
    if (binType == fs::file_type::none)
        return failed(error, QStringLiteral("Cannot read %1: %2"), folders.bin, code);
    if (binExists && binType != fs::file_type::directory)
        return failed(error, QStringLiteral("Cannot replace %1: %2"), folders.bin,
            std::make_error_code(std::errc::not_a_directory));

    fs::create_directory(folders.fresh, code);
    if (code)
        return failed(error, QStringLiteral("Cannot create %1: %2"), folders.fresh, code);
    const QDir fresh(shown(folders.fresh));
    const bool written = FileWrite::replaceWhole(fresh.filePath(QStringLiteral("bank1.bin")), bank1, error)
        && FileWrite::replaceWhole(fresh.filePath(QStringLiteral("bank2.bin")), bank2, error)
        && (!binExists || copyRegularFiles(folders.bin, folders.fresh, true, error));
    if (!written) {
        removeFolder(folders.fresh, nullptr);
        return false;
    }
    syncToDisk(folders.fresh);
    reached(SwapStep::NewPairWritten);

    // Where the old pair ends up once the new one is in place.
    fs::path oldPair = folders.fresh;
    if (!binExists) {
        if (!renameFolder(folders.fresh, folders.bin, error)) {
            removeFolder(folders.fresh, nullptr);
            return false;
        }
    } else if (const Exchange exchange = exchangeFolders(folders.fresh, folders.bin, code);
               exchange == Exchange::Failed) {
        removeFolder(folders.fresh, nullptr);
        return failed(error, QStringLiteral("Cannot rename %1: %2"), folders.fresh, code);
    } else if (exchange == Exchange::Unsupported) {
        // Two steps: for a moment there is no "bin", and the old pair waits
        // whole in "bin.old" (resolveInterruptedSwap puts it back).
        if (!renameFolder(folders.bin, folders.old, error)) {
            removeFolder(folders.fresh, nullptr);
            return false;
        }
        reached(SwapStep::OldPairMovedAside);
        if (!renameFolder(folders.fresh, folders.bin, error)) {
            // Put the old pair back, as it was.
            resolveInterruptedSwap(projectPath, nullptr);
            return false;
        }
        oldPair = folders.old;
    }
    syncToDisk(folders.project);
    reached(SwapStep::NewPairInPlace);
    // The new pair is in place; a leftover old pair is cleared by the next lock.
    removeFolder(oldPair, nullptr);
    return true;
}

BinLock::BinLock(const QString& projectPath)
    : m_projectPath(projectPath)
    , m_lock(QDir(projectPath).filePath(QStringLiteral("bin.lock")))
{
}

QString BinLock::take(const LangTable& texts, std::chrono::milliseconds wait)
{
    if (!m_lock.tryLock(wait)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return texts.text(BankFolderText::LockedByOther);
        return texts.text(BankFolderText::LockFailed)
            + QDir::toNativeSeparators(QDir(m_projectPath).filePath(QStringLiteral("bin.lock")));
    }
    QString error;
    if (!resolveInterruptedSwap(m_projectPath, &error))
        return error;
    return {};
}

} // namespace BankImage
