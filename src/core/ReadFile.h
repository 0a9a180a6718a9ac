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

// True when anything stands at path, a symbolic link included even when it
// leads nowhere or round in a loop: such a link is a file that cannot be
// read, not a missing one.
bool exists(const QString& path);

} // namespace ReadFile
