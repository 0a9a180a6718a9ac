// cadrix-cli ede: the EDE file of a configuration's BACnet objects, for
// building-management tools.
#include "Cli.h"

#include "app/AppState.h"
#include "bacnet/EdeExport.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFileInfo>

int runEde(const QStringList& args)
{
    const char* usage = "usage: cadrix-cli ede [--force] DIR OUT\n";
    if (Cli::wantsHelp(args)) {
        Cli::out()
            << usage
            << "Writes the EDE file of the BACnet objects of the configuration folder DIR to OUT, exactly\n"
               "as named. The configuration name in the file is DIR's folder name. An existing OUT is\n"
               "replaced only with --force.\n"
               "Exit status: 0 written, 1 refused, 2 usage error.\n";
        return Cli::Ok;
    }
    const QStringList words = Cli::operands(args);
    const QString force = QStringLiteral("--force");
    if (words.size() != 2 || !Cli::unknownOption(args, { force }).isEmpty()) {
        Cli::err() << usage;
        return Cli::Usage;
    }
    const QString folder = Cli::configurationFolder(words.at(0));
    if (folder.isEmpty())
        return Cli::Refused;
    const QString out = words.at(1);
    const QFileInfo outInfo(out);
    if (outInfo.isDir()) {
        Cli::err() << "OUT is a folder: " << out << "\n";
        return Cli::Refused;
    }
    if (outInfo.exists() && !args.contains(force)) {
        Cli::err() << "File already exists: " << out << " (--force replaces it)\n";
        return Cli::Refused;
    }
    AppState state;
    Cli::openConfiguration(state, folder);
    SystemClock clock;
    QString error;
    if (!EdeExport::Save_EDE_File(outInfo.absoluteFilePath(), state, clock, &error)) {
        Cli::err() << error << "\n";
        return Cli::Refused;
    }
    return Cli::Ok;
}
