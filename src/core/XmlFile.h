#pragma once
#include <QString>

#include <pugixml.hpp>

// Loading and saving the XML documents of the program.
namespace XmlFile {

struct LoadResult {
    bool ok = false;
    bool missing = false; // the file does not exist
    QString error;        // the parser's or the file system's message, with the file name
};

// Reads the file into doc. A read never changes the file.
LoadResult load(const QString &path, pugi::xml_document &doc);

// The document's first top-level node, the root, whatever its name.
pugi::xml_node firstNode(const pugi::xml_document &doc);

// Serialises without an XML declaration, indented with tabs.
QByteArray toBytes(const pugi::xml_document &doc);

// Writes the whole document, then replaces the old file. On failure the old
// file stays as it was and error holds the reason.
bool save(const QString &path, const pugi::xml_document &doc, QString *error = nullptr);

// Writes bytes whole-then-replace (core/FileWrite.cpp). Every step is
// checked: the write, the flush, the sync to disk and the rename. On failure
// the old file stays as it was and error names the file and the system's
// reason ("No space left on device").
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Text of an element or attribute as a QString (UTF-8 in pugixml).
inline QString text(const pugi::xml_node &n) { return QString::fromUtf8(n.child_value()); }
inline QString text(const pugi::xml_attribute &a) { return QString::fromUtf8(a.value()); }

} // namespace XmlFile
