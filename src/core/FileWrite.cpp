// Writing a file whole, then replacing the old one, with the error of every
// step checked and worded by the system.
#include "core/XmlFile.h"

#include <QDir>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace XmlFile {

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

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile f(path);
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
        f.cancelWriting();
        return false;
    };
    // Unbuffered, so that each write reaches the system here and its error is
    // seen here. A small buffered write would fail only inside commit(), and
    // QSaveFile may then lose the reason or the failure itself.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(f.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        // A short write (the disk filled up during it) is followed by another
        // one, which fails and carries the system's reason.
        const qint64 n = f.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) {
            return fail(f.error() != QFileDevice::NoError
                    ? f.errorString()
                    : QStringLiteral("only %1 of %2 bytes were written").arg(written).arg(bytes.size()));
        }
        written += n;
    }
    if (!f.flush())
        return fail(f.errorString());
    QString reason;
    if (!syncToDisk(f.handle(), &reason))
        return fail(reason);
    // Closes the new file and renames it over the old one.
    if (!f.commit())
        return fail(f.errorString());
    return true;
}

} // namespace XmlFile
