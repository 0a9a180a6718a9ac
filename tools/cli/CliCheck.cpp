// cadrix-cli check: each document of a configuration through the checks its
// editor runs on OK, after reading it the way the editor does when it opens.
#include "Cli.h"

#include "image/ConfigurationCheck.h"
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>

int runCheck(const QStringList& args)
{
    static const Cli::Syntax syntax {
        "usage: cadrix-cli check DIR\n",
        "Checks each of ParGen.xml, LoRaWAN_SetAccess.xml and BACnet_Slave_SetAccess.xml found in\n"
        "the configuration folder DIR as its editor does on OK, and prints one line per document:\n"
        "its file name, then \"ok\" or the message the editor would show.\n"
        "Exit status: 0 all documents pass, 1 a document fails or DIR holds none, 2 usage error.\n",
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    const QString folder = Cli::configurationFolder(parser.positionalArguments().first());
    if (folder.isEmpty())
        return Cli::Refused;
    AppState state;
    state.openConfiguration(folder);

    const std::vector<ConfigurationCheck::Result> results
        = ConfigurationCheck::run(state, Cli::englishTexts());
    bool allPass = true;
    for (const ConfigurationCheck::Result& r : results) {
        QString message = r.message;
        allPass = allPass && message.isEmpty();
        // One line per document, whatever line breaks a parser message holds.
        message.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        Cli::out() << QFileInfo(r.path).fileName() << ": "
                   << (message.isEmpty() ? QStringLiteral("ok") : message) << "\n";
    }
    if (results.empty()) {
        // Checking nothing must not pass for a checked configuration.
        Cli::err() << "No configuration documents in " << QDir::toNativeSeparators(folder) << "\n";
        return Cli::Refused;
    }
    return allPass ? Cli::Ok : Cli::Refused;
}
