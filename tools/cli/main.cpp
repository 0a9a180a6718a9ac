// cadrix-cli: the windowless companion of the configurator, for scripts,
// build pipelines and translators. Only the core library is linked.
#include "Cli.h"

#include <QCoreApplication>

#include <functional>
#include <map>

namespace Cli {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

bool wantsHelp(const QStringList &args)
{
    return args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"));
}

} // namespace Cli

namespace {

const char *const Usage = "usage: cadrix-cli <command> [arguments]\n"
                          "commands:\n"
                          "  texts [LANGFILE]   write the whole text table as a language file\n"
                          "run 'cadrix-cli <command> --help' for the arguments of a command\n";

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const std::map<QString, std::function<int(const QStringList &)>> commands = {
        {QStringLiteral("texts"), runTexts},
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
