#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// The one way the program writes a file: whole into a temporary file beside
// it, flushed and synced, then renamed over the old one, so a crash or a full
// disk never leaves half a file.
namespace FileWrite {

// Writes bytes whole-then-replace. Every step is
// checked: the write, the flush, the sync to disk and the rename. On failure
// the old file stays as it was and error names the file and the system's
// reason ("No space left on device").
bool replaceWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

struct FileBytes {
    QString path;
    QByteArray bytes;
};

// Writes files that belong together as one: every file is written whole
// before the first one is replaced, so a file that cannot be written leaves
// all of them as they were. Should a replacement still fail, the files
// replaced before it get their old content back (or go again if they are
// new). On failure error holds the reason.
bool replaceTogether(const QList<FileBytes>& files, QString* error = nullptr);

} // namespace FileWrite
