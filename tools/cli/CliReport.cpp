// cadrix-cli report: the commissioning report of a configuration, as a PDF or
// an HTML page, for the handover file of the building.
#include "Cli.h"

#include "image/BankCompiler.h"
#include "platform/Clock.h"
#include "report/gui/ReportPages.h"
#include "texts/LangTable.h"

#include <QDir>
#include <QFileInfo>

int runReport(const QStringList& args)
{
    const QCommandLineOption withKeys(QStringLiteral("with-keys"));
    const QCommandLineOption language(QStringLiteral("language"), {}, QStringLiteral("FILE"));
    const Cli::Syntax syntax {
        "usage: cadrix-cli report [--with-keys] [--language FILE] DIR OUT\n",
        "Writes the commissioning report of the configuration folder DIR to OUT: a PDF when OUT\n"
        "ends in .pdf, one self-contained HTML page when it ends in .html or .htm. OUT is\n"
        "replaced whole. The report holds the device's identity, its communication parameters,\n"
        "the uplink and downlink rules, the read and write objects, the message layout of each\n"
        "enabled rule, the map of both data areas with the review's findings, and the state of\n"
        "the bank files in DIR/bin. The LoRaWAN keys show their last four characters only,\n"
        "unless --with-keys puts them in whole. --language FILE words the report in the\n"
        "language of that language file; English without it. No display is needed.\n"
        "Exit status: 0 written, 1 refused (no such folder, a folder without documents, a document\n"
        "that cannot be read, OUT not written), 2 usage error (OUT of another ending).\n",
        { withKeys, language },
        2,
        2,
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    // The English defaults are loaded first and a language file is laid over them. A file that
    // fails to load stops the run with exit 1 before DIR is even looked at.
    LangTable texts;
    texts.Load_Default_Texts();
    if (parser.isSet(language)) {
        QString error;
        if (!texts.Load_Lang_File(parser.value(language), &error)) {
            Cli::err() << error << "\n";
            return Cli::Refused;
        }
    }
    const QStringList words = parser.positionalArguments();
    const QString folder = Cli::configurationFolder(words.at(0));
    if (folder.isEmpty())
        return Cli::Refused;
    // Only the file name's ending decides the format. For example, report.txt is a usage error
    // with exit 2, while a folder named x.pdf passes this test and is refused below as a folder
    // with exit 1.
    const QFileInfo out(words.at(1));
    if (!ReportPages::formatOf(out.fileName())) {
        Cli::err() << "OUT must end in .pdf, .html or .htm: " << words.at(1) << "\n" << syntax.usage;
        return Cli::Usage;
    }
    if (out.isDir()) {
        Cli::err() << "OUT is a folder: " << words.at(1) << "\n";
        return Cli::Refused;
    }
    // A report of nothing but defaults must not pass for a configuration's.
    const BankImage::Documents documents = BankImage::Documents::inProject(folder);
    // The run is refused only when all three documents are missing. Any one of them present is
    // enough to go on.
    if (!QFileInfo::exists(documents.parGen) && !QFileInfo::exists(documents.loRaWANAccess)
        && !QFileInfo::exists(documents.bacnetSlave)) {
        Cli::err() << "No configuration documents in " << QDir::toNativeSeparators(folder) << "\n";
        return Cli::Refused;
    }
    SystemClock clock;
    // The report writer gets the absolute path of OUT and the --with-keys flag as a bool. It
    // returns an empty text once OUT is written, and otherwise the reason, which is printed for
    // exit 1.
    const QString error
        = ReportPages::write(folder, out.absoluteFilePath(), texts, clock, parser.isSet(withKeys));
    if (!error.isEmpty()) {
        Cli::err() << error << "\n";
        return Cli::Refused;
    }
    return Cli::Ok;
}
