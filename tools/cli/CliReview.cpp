// cadrix-cli review: what the data areas hold that the row checks let
// through, one finding per line or as JSON.
#include "Cli.h"

#include "image/BankCompiler.h"
#include "image/DataReview.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Builds one JSON object per finding. Its table is the table of its first place, rows lists every
// place with its own table and row, and text is the English wording.
QByteArray asJson(const QList<DataReview::Finding>& findings)
{
    QJsonArray array;
    for (const DataReview::Finding& f : findings) {
        QJsonArray rows;
        for (const DataReview::Place& p : f.places)
            rows.append(QJsonObject { { "table", DataReview::tableName(p.table) }, { "row", p.row } });
        array.append(QJsonObject { { "kind", DataReview::kindName(f.kind) },
            { "table", DataReview::tableName(f.places.first().table) }, { "rows", rows },
            { "text", f.wording(Cli::englishTexts()) } });
    }
    // Indented output gives one key per line, which keeps the array easy to compare as text.
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

int runReview(const QStringList& args)
{
    const QCommandLineOption json(QStringLiteral("json"));
    // The defaults take exactly one operand, DIR. --json may stand before or after it.
    const Cli::Syntax syntax {
        "usage: cadrix-cli review DIR [--json]\n",
        "Reviews the data areas of the configuration folder DIR as the device will hold them:\n"
        "objects of one table sharing bytes (or the same bit of a byte), object names that\n"
        "repeat once cut to the device's name length, objects without a name, rules reaching\n"
        "past byte 1500, downlink rules filling the same bytes, and objects beyond the slots\n"
        "of the image. Prints one finding per line, or with --json an array of objects with\n"
        "kind, table, rows (each with table and row, numbered as the editors number them) and\n"
        "text. Reads the documents only; writes nothing.\n"
        "Exit status: 0 no findings, 1 findings, 2 usage error, no such folder or a document\n"
        "that cannot be read.\n",
        { json },
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    const QString folder = Cli::configurationFolder(parser.positionalArguments().first());
    // A missing folder exits with 2 here, not 1 as in the other commands, because 1 is kept to
    // mean findings.
    if (folder.isEmpty())
        return Cli::Usage;
    // The review reads the three documents at their usual places in the folder and writes nothing.
    const DataReview::Result result = DataReview::review(BankImage::Documents::inProject(folder));
    // A review of half a document must not pass for a clean one.
    if (!result.errors.isEmpty()) {
        // Every read error is printed, not only the first, and the exit is 2 with no findings
        // shown.
        for (const QString& error : result.errors)
            Cli::err() << error << "\n";
        return Cli::Usage;
    }
    if (parser.isSet(json)) {
        Cli::out() << QString::fromUtf8(asJson(result.findings));
    } else {
        for (const DataReview::Finding& f : result.findings)
            Cli::out() << f.wording(Cli::englishTexts()) << "\n";
    }
    // Exit 1 means at least one finding, so a script can fail a build on any finding.
    return result.findings.isEmpty() ? Cli::Ok : Cli::Refused;
}
