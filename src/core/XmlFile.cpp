/*
 * Reads a file through ReadFile and parses it with pugixml, keeping comments, declarations,
 * processing instructions and the doctype in the tree; saving serialises the document to UTF-8
 * bytes and hands them to FileWrite::replaceWhole.
 */
#include "core/XmlFile.h"

#include "core/FileWrite.h"

#include "core/ReadFile.h"

#include <sstream>

namespace XmlFile {

LoadResult load(const QString& path, pugi::xml_document& doc)
{
    LoadResult r;
    // Emptied first, and again on a parse failure, so doc holds nothing unless ok is set.
    doc.reset();
    const ReadFile::Result file = ReadFile::whole(path);
    if (!file.ok) {
        r.missing = file.missing;
        r.error = file.error;
        return r;
    }
    const QByteArray& bytes = file.bytes;
    const pugi::xml_parse_result parsed = doc.load_buffer(bytes.constData(), size_t(bytes.size()),
        pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi
            | pugi::parse_doctype);
    if (!parsed) {
        // Example: a parse error at offset 42 gives the path, the parser's description and "at
        // offset 42".
        r.error = QStringLiteral("%1: %2 at offset %3")
                      .arg(path, QString::fromUtf8(parsed.description()))
                      .arg(qlonglong(parsed.offset));
        doc.reset();
        return r;
    }
    r.ok = true;
    return r;
}

pugi::xml_node rootElement(const pugi::xml_document& doc) { return doc.document_element(); }

QByteArray toBytes(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

bool save(const QString& path, const pugi::xml_document& doc, QString* error)
{
    return FileWrite::replaceWhole(path, toBytes(doc), error);
}

} // namespace XmlFile
