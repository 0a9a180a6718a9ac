#pragma once
#include <QList>
#include <QString>

#include <pugixml.hpp>

// Loading and saving the XML documents of the program.
namespace XmlFile {

struct LoadResult {
    bool ok = false;
    bool missing = false; // the file does not exist
    QString error; // the parser's or the file system's message, with the file name
};

// Reads the file into doc. A read never changes the file. A file without any
// element is refused by the parser, with its position.
LoadResult load(const QString& path, pugi::xml_document& doc);

// The root: the first element, whatever its name, after any declaration,
// comment or processing instruction in front of it.
pugi::xml_node rootElement(const pugi::xml_document& doc);

// Serialises without an XML declaration, indented with tabs.
QByteArray toBytes(const pugi::xml_document& doc);

// Writes the whole document, then replaces the old file. On failure the old
// file stays as it was and error holds the reason.
bool save(const QString& path, const pugi::xml_document& doc, QString* error = nullptr);

// Writes bytes whole-then-replace (core/FileWrite.cpp). Every step is
// checked: the write, the flush, the sync to disk and the rename. On failure
// the old file stays as it was and error names the file and the system's
// reason ("No space left on device").
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

struct FileBytes {
    QString path;
    QByteArray bytes;
};

// Writes files that belong together as one: every file is written whole
// before the first one is replaced, so a file that cannot be written leaves
// all of them as they were. Should a replacement still fail, the files
// replaced before it get their old content back (or go again if they are
// new). On failure error holds the reason.
bool writeFilesAtomically(const QList<FileBytes>& files, QString* error = nullptr);

// Text of an element or attribute as a QString (UTF-8 in pugixml).
inline QString text(const pugi::xml_node& n) { return QString::fromUtf8(n.child_value()); }
inline QString text(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }

} // namespace XmlFile
