// cadrix-cli: the windowless companion of the configurator, for scripts,
// build pipelines and translators. Only the core library is linked.
#include "Cli.h"

#include "texts/LangTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <map>

namespace Cli {

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

bool wantsHelp(const QStringList& args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

QStringList operands(const QStringList& args)
{
    QStringList words;
    for (const QString& a : args) {
        if (!a.startsWith(QLatin1Char('-')))
            words.append(a);
    }
    return words;
}

QString unknownOption(const QStringList& args, const QStringList& known)
{
    for (const QString& a : args) {
        if (a.startsWith(QLatin1Char('-')) && !known.contains(a))
            return a;
    }
    return {};
}

const LangTable& englishTexts()
{
    static const LangTable table = [] {
        LangTable t;
        t.Load_Default_Texts();
        return t;
    }();
    return table;
}

QString configurationFolder(const QString& arg)
{
    const QFileInfo info(arg);
    if (!info.isDir()) {
        err() << "Configuration folder not found: " << arg << "\n";
        return {};
    }
    // Clean, so "DIR/" and "." still end in the folder's own name.
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace Cli

namespace {

const char* const Usage
    = "usage: cadrix-cli <command> [arguments]\n"
      "commands:\n"
      "  check DIR            check the configuration's documents as their editors do on OK\n"
      "  compile DIR          checks, then write DIR/bin/bank1.bin and bank2.bin\n"
      "  ede [--layout device|2.3] DIR OUT\n"
      "                       write the EDE file of the configuration's BACnet objects\n"
      "  review DIR [--json]  list overlaps, repeated names and rules past the data areas\n"
      "  dump FILE            decode bank1.bin or bank2.bin into JSON\n"
      "  texts [LANGFILE]     write the whole text table as a language file\n"
      "run 'cadrix-cli <command> --help' for the arguments of a command\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        { QStringLiteral("check"), runCheck },
        { QStringLiteral("compile"), runCompile },
        { QStringLiteral("ede"), runEde },
        { QStringLiteral("dump"), runDump },
        { QStringLiteral("review"), runReview },
        { QStringLiteral("texts"), runTexts },
    };
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        (args.isEmpty() ? Cli::err() : Cli::out()) << Usage;
        return args.isEmpty() ? Cli::Usage : Cli::Ok;
    }
    const auto command = commands.find(args.first());
    if (command == commands.end()) {
        Cli::err() << "unknown command: " << args.first() << "\n" << Usage;
        return Cli::Usage;
    }
    const int result = command->second(args.mid(1));
    Cli::out().flush();
    Cli::err().flush();
    return result;
}
