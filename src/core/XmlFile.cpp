#include "core/XmlFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <sstream>

namespace XmlFile {

LoadResult load(const QString &path, pugi::xml_document &doc)
{
    LoadResult r;
    doc.reset();
    QFileInfo info(path);
    if (!info.exists()) {
        r.missing = true;
        r.error = QStringLiteral("File not found: %1").arg(path);
        return r;
    }
    QFile f(path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        r.error = QStringLiteral("Cannot read %1: %2").arg(path, f.errorString());
        return r;
    }
    const QByteArray bytes = f.readAll();
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi | pugi::parse_doctype);
    if (!parsed) {
        r.error = QStringLiteral("%1: %2 at offset %3")
                      .arg(path, QString::fromUtf8(parsed.description()))
                      .arg(qlonglong(parsed.offset));
        doc.reset();
        return r;
    }
    r.ok = true;
    return r;
}

pugi::xml_node firstNode(const pugi::xml_document &doc)
{
    return doc.first_child();
}

QByteArray toBytes(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

bool save(const QString &path, const pugi::xml_document &doc, QString *error)
{
    return writeFileAtomically(path, toBytes(doc), error);
}

} // namespace XmlFile
