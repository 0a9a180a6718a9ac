#pragma once
#include <QByteArray>
#include <QString>

// Reading a whole file a user hands us. Only a regular file of sane size is
// read: a device, a pipe or a folder would hang or exhaust memory.
namespace ReadFile {

// Large enough for any document, language file or EDE file the program makes.
constexpr qint64 MaxBytes = 64 * 1024 * 1024;

struct Result {
    bool ok = false;
    bool missing = false; // the path names nothing
    QByteArray bytes;
    QString error; // the reason, with the path
};

Result whole(const QString& path, qint64 maxBytes = MaxBytes);

} // namespace ReadFile
