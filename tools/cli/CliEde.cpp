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
    // --layout takes a value shown as device|2.3 in the parser's help, and --force is a plain
    // flag.
    const QCommandLineOption layoutOption(QStringLiteral("layout"), {}, QStringLiteral("device|2.3"));
    const QCommandLineOption force(QStringLiteral("force"));
    // Both minOperands and maxOperands are 2, so DIR and OUT are always words 0 and 1 below.
    const Cli::Syntax syntax {
        "usage: cadrix-cli ede [--layout device|2.3] [--force] DIR OUT\n",
        "Writes the EDE file of the BACnet objects of the configuration folder DIR to OUT, exactly\n"
        "as named. The configuration name in the file is DIR's folder name. An existing OUT is\n"
        "replaced only with --force.\n"
        "--layout device (the default) writes the device's own layout; --layout 2.3 writes the\n"
        "B.I.G.-EU 2.3 layout and beside OUT its companion files <name>_Units.csv and\n"
        "<name>_ObjTypes.csv (<name>: OUT without its last suffix), replaced only with --force too.\n"
        "Exit status: 0 written, 1 refused, 2 usage error.\n",
        { layoutOption, force },
        2,
        2,
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    // The device layout is used when --layout is absent. A name edeLayoutFromName does not know is
    // a usage error with exit 2, printed with the usage line.
    EdeLayout layout = EdeLayout::Device;
    if (parser.isSet(layoutOption)) {
        const auto named = edeLayoutFromName(parser.value(layoutOption));
        if (!named) {
            Cli::err() << "--layout takes device or 2.3\n" << syntax.usage;
            return Cli::Usage;
        }
        layout = *named;
    }
    const QStringList words = parser.positionalArguments();
    const QString folder = Cli::configurationFolder(words.at(0));
    if (folder.isEmpty())
        return Cli::Refused;
    const QString out = words.at(1);
    const QFileInfo outInfo(out);
    // An OUT that names a folder is refused before any file is looked at or the configuration is
    // opened.
    if (outInfo.isDir()) {
        Cli::err() << "OUT is a folder: " << out << "\n";
        return Cli::Refused;
    }
    // Without --force, each file EDE_Output_Files lists for this layout is checked, which with 2.3
    // includes the two companion files. The first one that exists stops the run before anything is
    // written.
    if (!parser.isSet(force)) {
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
    // On failure, Save_EDE_File fills error, and that text is the only reason printed for exit 1.
    if (!EdeExport::Save_EDE_File(outInfo.absoluteFilePath(), state, clock, &error, layout)) {
        Cli::err() << error << "\n";
        return Cli::Refused;
    }
    return Cli::Ok;
}
