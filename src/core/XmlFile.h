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

// Text of an element or attribute as a QString (UTF-8 in pugixml).
inline QString text(const pugi::xml_node& n) { return QString::fromUtf8(n.child_value()); }
inline QString text(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }

} // namespace XmlFile
