// Writing a file whole, then replacing the old one, with the error of every
// step checked and worded by the system.
#include "core/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace FileWrite {

namespace {

QString systemReason(int code) { return QString::fromLocal8Bit(std::system_category().message(code)); }

// Puts the written bytes on the disk. QSaveFile::commit() asks for this too
// but ignores the answer, so a failing sync would pass for a saved file.
bool syncToDisk(int fd, QString* reason)
{
#ifdef Q_OS_WIN
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle))
        return true;
    *reason = systemReason(int(GetLastError()));
    return false;
#else
    int result = 0;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return true;
    *reason = systemReason(errno);
    return false;
#endif
}

// Writes bytes into f and puts them on the disk, leaving only the commit
// (the rename over the old file) to do. On failure, reason holds the
// system's own words.
bool writeWhole(QSaveFile& f, const QByteArray& bytes, QString* reason)
{
    // Unbuffered, so that each write reaches the system here and its error is
    // seen here. A small buffered write would fail only inside commit(), and
    // QSaveFile may then lose the reason or the failure itself.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = f.errorString();
        return false;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        // A short write (the disk filled up during it) is followed by another
        // one, which fails and carries the system's reason.
        const qint64 n = f.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            *reason = f.error() != QFileDevice::NoError
                ? f.errorString()
                : QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(bytes.size());
            return false;
        }
        written += n;
    }
    if (!f.flush()) {
        *reason = f.errorString();
        return false;
    }
    return syncToDisk(f.handle(), reason);
}

bool failed(const QString& path, const QString& reason, QString* error)
{
    if (error)
        *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    return false;
}

} // namespace

bool replaceWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    return replaceTogether({ { path, bytes } }, error);
}

bool replaceTogether(const QList<FileBytes>& files, QString* error)
{
    // Every file is written whole before any is replaced. Uncommitted save
    // files are discarded when they go out of scope.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileBytes& f : files) {
        auto save = std::make_unique<QSaveFile>(f.path);
        QString reason;
        if (!writeWhole(*save, f.bytes, &reason))
            return failed(f.path, reason, error);
        written.push_back(std::move(save));
    }
    // The old content of every file but the last, to undo a set replaced halfway.
    std::vector<std::optional<QByteArray>> before;
    for (qsizetype i = 0; i + 1 < files.size(); ++i) {
        QFile old(files.at(i).path);
        if (!old.exists())
            before.emplace_back(std::nullopt);
        else if (old.open(QIODevice::ReadOnly))
            before.emplace_back(old.readAll());
        else
            return failed(files.at(i).path, old.errorString(), error);
    }
    for (size_t i = 0; i < written.size(); ++i) {
        // Closes the new file and renames it over the old one.
        if (written[i]->commit())
            continue;
        const QString reason = written[i]->errorString();
        for (size_t j = 0; j < i; ++j) {
            const QString& path = files.at(qsizetype(j)).path;
            if (before[j])
                replaceWhole(path, *before[j]);
            else
                QFile::remove(path);
        }
        return failed(files.at(qsizetype(i)).path, reason, error);
    }
    return true;
}

} // namespace FileWrite
