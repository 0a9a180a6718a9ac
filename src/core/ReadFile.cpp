#include "core/ReadFile.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace ReadFile {

bool exists(const QString& path)
{
    // QFileInfo::exists() follows links, so it is false for a dangling or
    // looping one; isSymLink() looks at the link itself.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

namespace {

// Why the target of a link cannot be reached, in the system's words ("No
// such file or directory", "Too many levels of symbolic links").
QString unreachableLinkReason(const QString& path)
{
    std::error_code code;
    (void)std::filesystem::status(std::filesystem::path(path.toStdU16String()), code);
    return code ? QString::fromLocal8Bit(code.message()) : QStringLiteral("cannot be followed");
}

} // namespace

Result whole(const QString& path, qint64 maxBytes)
{
    Result r;
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink()) {
            r.error = QStringLiteral("Cannot read %1 (a link to %2): %3")
                          .arg(path, info.symLinkTarget(), unreachableLinkReason(path));
            return r;
        }
        r.missing = true;
        r.error = QStringLiteral("File not found: %1").arg(path);
        return r;
    }
    // Checked before opening: opening a pipe for reading waits for a writer.
    if (!info.isFile()) {
        r.error = QStringLiteral("Not a regular file: %1").arg(path);
        return r;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Cannot read %1: %2").arg(path, f.errorString());
        return r;
    }
    // Read in pieces up to one byte more than allowed: that tells a file
    // that is too large, even one that grows while it is read, without
    // taking the memory of the whole limit first.
    if (f.size() <= maxBytes)
        r.bytes.reserve(qsizetype(f.size()));
    char piece[65536];
    while (r.bytes.size() <= maxBytes) {
        const qint64 n = f.read(piece, qMin<qint64>(sizeof piece, maxBytes + 1 - r.bytes.size()));
        if (n < 0) {
            r.error = QStringLiteral("Cannot read %1: %2").arg(path, f.errorString());
            r.bytes.clear();
            return r;
        }
        if (n == 0)
            break;
        r.bytes.append(piece, qsizetype(n));
    }
    if (r.bytes.size() > maxBytes) {
        r.error = QStringLiteral("%1 is larger than %2 MiB").arg(path).arg(maxBytes / (1024 * 1024));
        r.bytes.clear();
        return r;
    }
    r.ok = true;
    return r;
}

} // namespace ReadFile
