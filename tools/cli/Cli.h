#pragma once
#include <QStringList>
#include <QTextStream>

// Exit codes shared by every sub-command.
namespace Cli {
inline constexpr int Ok = 0;
inline constexpr int Refused = 1;
inline constexpr int Usage = 2;

QTextStream &out();
QTextStream &err();

// True when args asks for the sub-command's help.
bool wantsHelp(const QStringList &args);
} // namespace Cli

// One function per sub-command; args are the words after its name.
int runTexts(const QStringList &args);
