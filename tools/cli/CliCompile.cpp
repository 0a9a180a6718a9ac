// cadrix-cli compile: the Update Device step without its window: the payload
// check and the editors' checks, then both bank files of the configuration.
#include "Cli.h"

#include "image/BankFolder.h"
#include "image/ProjectCompile.h"
#include "state/AppState.h"

#include <QDir>

int runCompile(const QStringList& args)
{
    // The syntax is built once and takes no options. The default operand counts ask for exactly
    // one operand, DIR.
    static const Cli::Syntax syntax {
        "usage: cadrix-cli compile DIR\n",
        "Runs the payload check of the rules and each document through its editor's checks (as\n"
        "'cadrix-cli check' does), compiles the documents of the configuration folder DIR into the\n"
        "device's two images and writes DIR/bin/bank1.bin and DIR/bin/bank2.bin (the bin folder is\n"
        "created when missing). On any failure the bin folder is left as it was. One compilation of\n"
        "a folder runs at a time: another waits up to 5 seconds for it, then is refused.\n"
        "Exit status: 0 written, 1 refused, 2 usage error.\n",
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    // configurationFolder has already said on stderr why an empty result cannot be used, so this
    // only sets the exit code.
    const QString folder = Cli::configurationFolder(parser.positionalArguments().first());
    if (folder.isEmpty())
        return Cli::Refused;
    AppState state;
    state.openConfiguration(folder);

    // An empty text means both banks were written. Otherwise the text is the first message that
    // stopped the compile, printed as is, and the exit is 1.
    if (const QString stop = checkPayloadThenCompile(state, Cli::englishTexts()); !stop.isEmpty()) {
        Cli::err() << stop << "\n";
        return Cli::Refused;
    }
    // The paths are printed only after success, bank 1 then bank 2, one per line, with native
    // separators.
    Cli::out() << QDir::toNativeSeparators(BankImage::bank1Path(folder)) << "\n"
               << QDir::toNativeSeparators(BankImage::bank2Path(folder)) << "\n";
    return Cli::Ok;
}
