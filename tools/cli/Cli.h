#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>

#include <optional>

class LangTable;

// Exit codes shared by every sub-command.
namespace Cli {
inline constexpr int Ok = 0;
inline constexpr int Refused = 1;
inline constexpr int Usage = 2;

// Standard output, written and checked once the command has run.
QTextStream& out();
// Bytes for standard output after what out() holds, such as JSON or a language file.
void outBytes(const QByteArray& bytes);
QTextStream& err();

// What a sub-command takes on its command line, and what it says of itself.
struct Syntax {
    const char* usage; // the usage line, printed on a usage error and first in the help
    const char* help; // the rest of the help
    QList<QCommandLineOption> options = {}; // beside --help and -h, which every command takes
    qsizetype minOperands = 1;
    qsizetype maxOperands = 1;
};

// Parses a sub-command's words (those after its name). Returns the exit code
// when the command ends here: Ok after printing the help that --help or -h
// asks for, Usage after telling on stderr what is wrong; otherwise nothing,
// and parser holds the options and the operands.
std::optional<int> parse(QCommandLineParser& parser, const Syntax& syntax, const QStringList& args);

// The text table in its English wording: messages read as the program's own.
const LangTable& englishTexts();

// A configuration folder given on the command line: its absolute path, or an
// empty text after telling on stderr why it cannot be used.
QString configurationFolder(const QString& arg);
} // namespace Cli

// One function per sub-command; args are the words after its name.
int runCheck(const QStringList& args);
int runCompile(const QStringList& args);
int runEde(const QStringList& args);
int runDump(const QStringList& args);
int runReview(const QStringList& args);
int runReport(const QStringList& args);
int runTexts(const QStringList& args);
