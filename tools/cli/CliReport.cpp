// cadrix-cli report: the commissioning report of a configuration, as a PDF or
// an HTML page, for the handover file of the building.
#include "Cli.h"

#include "platform/Clock.h"
#include "report/gui/ReportPages.h"
#include "texts/LangTable.h"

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
        "Exit status: 0 written, 1 refused, 2 usage error.\n",
        { withKeys, language },
        2,
        2,
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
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
    const QFileInfo out(words.at(1));
    if (out.isDir()) {
        Cli::err() << "OUT is a folder: " << words.at(1) << "\n";
        return Cli::Refused;
    }
    SystemClock clock;
    const QString error
        = ReportPages::write(folder, out.absoluteFilePath(), texts, clock, parser.isSet(withKeys));
    if (!error.isEmpty()) {
        Cli::err() << error << "\n";
        return Cli::Refused;
    }
    return Cli::Ok;
}
