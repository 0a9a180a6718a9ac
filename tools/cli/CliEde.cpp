// cadrix-cli ede: the EDE file of a configuration's BACnet objects, for
// building-management tools.
#include "Cli.h"

#include "bacnet/EdeExport.h"
#include "platform/Clock.h"
#include "state/AppState.h"

#include <QDir>
#include <QFileInfo>

int runEde(const QStringList& args)
{
    const char* usage = "usage: cadrix-cli ede [--layout device|2.3] [--force] DIR OUT\n";
    if (Cli::wantsHelp(args)) {
        Cli::out()
            << usage
            << "Writes the EDE file of the BACnet objects of the configuration folder DIR to OUT, exactly\n"
               "as named. The configuration name in the file is DIR's folder name. An existing OUT is\n"
               "replaced only with --force.\n"
               "--layout device (the default) writes the device's own layout; --layout 2.3 writes the\n"
               "B.I.G.-EU 2.3 layout and beside OUT its companion files <name>_Units.csv and\n"
               "<name>_ObjTypes.csv (<name>: OUT without its last suffix), replaced only with --force too.\n"
               "Exit status: 0 written, 1 refused, 2 usage error.\n";
        return Cli::Ok;
    }
    // "--layout" takes the next word as its value, so it goes before the operands are sorted out.
    QStringList rest = args;
    EdeLayout layout = EdeLayout::Device;
    if (const qsizetype at = rest.indexOf(QStringLiteral("--layout")); at >= 0) {
        const auto named = at + 1 < rest.size() ? edeLayoutFromName(rest.at(at + 1)) : std::nullopt;
        if (!named) {
            Cli::err() << "--layout takes device or 2.3\n" << usage;
            return Cli::Usage;
        }
        layout = *named;
        rest.remove(at, 2);
    }
    const QStringList words = Cli::operands(rest);
    const QString force = QStringLiteral("--force");
    if (words.size() != 2 || !Cli::unknownOption(rest, { force }).isEmpty()) {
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
    if (!rest.contains(force)) {
        for (const QString& file : EdeExport::EDE_Output_Files(out, layout)) {
            if (QFileInfo::exists(file)) {
                Cli::err() << "File already exists: " << file << " (--force replaces it)\n";
                return Cli::Refused;
            }
        }
    }
    AppState state;
    state.openConfiguration(folder);
    SystemClock clock;
    QString error;
    if (!EdeExport::Save_EDE_File(outInfo.absoluteFilePath(), state, clock, &error, layout)) {
        Cli::err() << error << "\n";
        return Cli::Refused;
    }
    return Cli::Ok;
}
