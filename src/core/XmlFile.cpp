#include "core/XmlFile.h"

#include "core/ReadFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <optional>
#include <sstream>
#include <vector>

namespace XmlFile {

LoadResult load(const QString &path, pugi::xml_document &doc)
{
    LoadResult r;
    doc.reset();
    const ReadFile::Result file = ReadFile::whole(path);
    if (!file.ok) {
        r.missing = file.missing;
        r.error = file.error;
        return r;
    }
    const QByteArray &bytes = file.bytes;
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

pugi::xml_node rootElement(const pugi::xml_document &doc)
{
    return doc.document_element();
}

QByteArray toBytes(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

bool writeFilesAtomically(const QList<FileBytes> &files, QString *error)
{
    const auto fail = [&](const QString &path, const QString &reason) {
        if (error)
            *error = QStringLiteral("Cannot write %1: %2").arg(path, reason);
        return false;
    };
    // Uncommitted save files are discarded when they go out of scope.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileBytes &f : files) {
        auto save = std::make_unique<QSaveFile>(f.path);
        if (!save->open(QIODevice::WriteOnly) || save->write(f.bytes) != f.bytes.size())
            return fail(f.path, save->errorString());
        written.push_back(std::move(save));
    }
    // The old content of every file but the last, to undo a set replaced halfway.
    std::vector<std::optional<QByteArray>> before;
    for (qsizetype i = 0; i + 1 < files.size(); ++i) {
        QFile old(files.at(i).path);
        if (!old.exists()) {
            before.emplace_back(std::nullopt);
        } else if (old.open(QIODevice::ReadOnly)) {
            before.emplace_back(old.readAll());
        } else {
            return fail(files.at(i).path, old.errorString());
        }
    }
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i]->commit())
            continue;
        const QString reason = written[i]->errorString();
        for (size_t j = 0; j < i; ++j) {
            const QString &path = files.at(qsizetype(j)).path;
            if (before[j])
                writeFileAtomically(path, *before[j]);
            else
                QFile::remove(path);
        }
        return fail(files.at(qsizetype(i)).path, reason);
    }
    return true;
}

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeFilesAtomically({{path, bytes}}, error);
}

bool save(const QString &path, const pugi::xml_document &doc, QString *error)
{
    return writeFileAtomically(path, toBytes(doc), error);
}

} // namespace XmlFile
