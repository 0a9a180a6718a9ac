// cadrix-cli: the windowless companion of the configurator, for scripts,
// build pipelines and translators. Only the core library is linked.
#include "Cli.h"

#include "texts/LangTable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <system_error>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#endif

namespace Cli {

namespace {

// Standard output is gathered here and written once at the end, where the
// write is checked: a full disk behind "> file" must not pass for success.
QBuffer& standardOutput()
{
    static QBuffer buffer;
    if (!buffer.isOpen())
        buffer.open(QIODevice::WriteOnly);
    return buffer;
}

} // namespace

QTextStream& out()
{
    static QTextStream s(&standardOutput());
    return s;
}

void outBytes(const QByteArray& bytes)
{
    out().flush();
    standardOutput().write(bytes);
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

std::optional<int> parse(QCommandLineParser& parser, const Syntax& syntax, const QStringList& args)
{
    // Options are long words ("--json"); a word after "--" is an operand even when it starts with "-".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { QStringLiteral("h"), QStringLiteral("help") });
    parser.addOption(help);
    parser.addOptions(syntax.options);
    // The parser reads the program's name first.
    const bool parsed = parser.parse(QStringList { QStringLiteral("cadrix-cli") } + args);
    // Help is given whatever else the line holds.
    if (parser.isSet(help)) {
        out() << syntax.usage << syntax.help;
        return Ok;
    }
    if (!parsed) {
        err() << parser.errorText() << "\n" << syntax.usage;
        return Usage;
    }
    const qsizetype operands = parser.positionalArguments().size();
    if (operands < syntax.minOperands || operands > syntax.maxOperands) {
        err() << syntax.usage;
        return Usage;
    }
    return std::nullopt;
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
      "  report [--with-keys] [--language FILE] DIR OUT\n"
      "                       write the commissioning report as PDF or HTML\n"
      "  dump FILE            decode bank1.bin or bank2.bin into JSON\n"
      "  texts [LANGFILE]     write the whole text table as a language file\n"
      "run 'cadrix-cli <command> --help' for the arguments of a command\n";

} // namespace

namespace {

int runCommand(const QStringList& args)
{
    const std::map<QString, std::function<int(const QStringList&)>> commands = {
        { QStringLiteral("check"), runCheck },
        { QStringLiteral("compile"), runCompile },
        { QStringLiteral("ede"), runEde },
        { QStringLiteral("dump"), runDump },
        { QStringLiteral("review"), runReview },
        { QStringLiteral("report"), runReport },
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
    return command->second(args.mid(1));
}

// Writes what the command gave for standard output; the system's reason when
// that fails, an empty text once it is written.
QString writeStandardOutput()
{
    Cli::out().flush();
    const QByteArray& bytes = Cli::standardOutput().data();
    errno = 0;
    const bool written
        = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size())
        && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (written)
        return {};
    const int code = errno != 0 ? errno : EIO;
    return QString::fromLocal8Bit(std::generic_category().message(code));
}

// Qt's notice that XDG_RUNTIME_DIR is not set is true of every cron job and
// build container and says nothing about the report; every other message
// goes on as Qt writes it.
QtMessageHandler qtHandler = nullptr;
void withoutRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
#ifdef Q_OS_WIN
    // Line ends stay as written, so a language file or JSON sent into a file
    // holds the same bytes as on every other system.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    // Only the report draws (fonts, the map); every other command stays a
    // plain console program. Elsewhere than on Windows, whose own platform
    // needs no display and knows the system's fonts, the pages are drawn
    // offscreen.
    const bool drawing = argc > 1 && QByteArray(argv[1]) == "report";
#ifndef Q_OS_WIN
    if (drawing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    if (drawing)
        qtHandler = qInstallMessageHandler(withoutRuntimeDirNotice);
    const std::unique_ptr<QCoreApplication> app = drawing ? std::make_unique<QGuiApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
    int result = runCommand(app->arguments().mid(1));
    if (const QString reason = writeStandardOutput(); !reason.isEmpty()) {
        Cli::err() << "Cannot write to standard output: " << reason << "\n";
        result = Cli::Refused;
    }
    Cli::err().flush();
    return result;
}
