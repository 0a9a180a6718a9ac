// cadrix-cli compile: the Update Device step without its window: the payload
// check and the editors' checks, then both bank files of the configuration.
#include "Cli.h"

#include "image/BankImage.h"
#include "state/AppState.h"

#include <QDir>

int runCompile(const QStringList& args)
{
    const char* usage = "usage: cadrix-cli compile DIR\n";
    if (Cli::wantsHelp(args)) {
        Cli::out()
            << usage
            << "Runs the payload check of the rules and each document through its editor's checks (as\n"
               "'cadrix-cli check' does), compiles the documents of the configuration folder DIR into the\n"
               "device's two images and writes DIR/bin/bank1.bin and DIR/bin/bank2.bin (the bin folder is\n"
               "created when missing). On any failure the bin folder is left as it was. One compilation of\n"
               "a folder runs at a time: another waits up to 5 seconds for it, then is refused.\n"
               "Exit status: 0 written, 1 refused, 2 usage error.\n";
        return Cli::Ok;
    }
    const QStringList words = Cli::operands(args);
    if (words.size() != 1 || !Cli::unknownOption(args).isEmpty()) {
        Cli::err() << usage;
        return Cli::Usage;
    }
    const QString folder = Cli::configurationFolder(words.first());
    if (folder.isEmpty())
        return Cli::Refused;
    AppState state;
    state.openConfiguration(folder);

    if (const QString stop = checkPayloadThenCompile(state, Cli::englishTexts()); !stop.isEmpty()) {
        Cli::err() << stop << "\n";
        return Cli::Refused;
    }
    Cli::out() << QDir::toNativeSeparators(BankImage::bank1Path(folder)) << "\n"
               << QDir::toNativeSeparators(BankImage::bank2Path(folder)) << "\n";
    return Cli::Ok;
}
