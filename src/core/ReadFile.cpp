#include "core/ReadFile.h"

#include <QFile>
#include <QFileInfo>

namespace ReadFile {

Result whole(const QString& path, qint64 maxBytes)
{
    Result r;
    const QFileInfo info(path);
    if (!info.exists()) {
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
