#pragma once
#include <QStringList>
#include <QTextStream>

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

// True when args asks for the sub-command's help.
bool wantsHelp(const QStringList& args);

// The words of args that are not options (do not start with "-").
QStringList operands(const QStringList& args);
// The first option of args that is not in known, or an empty text.
QString unknownOption(const QStringList& args, const QStringList& known = {});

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
int runTexts(const QStringList& args);
