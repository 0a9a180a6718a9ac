#pragma once
#include <QString>

struct AppState;
class LangTable;

// The sequence that joins the checks, the compiler and the bank folder.

// Compiles the documents of the project folder and writes both bank files,
// without any window. Returns false with the reason; nothing is written then.
bool compileProjectBanks(const QString& projectPath, QString* error);

// The device update's first step, for the window and for cadrix-cli alike,
// under the project's BinLock: the payload check of the rules, each document
// through its editor's checks, then both bank files of the open
// configuration. Returns the message that stops the step, or an empty text
// once the bank files are written.
QString checkPayloadThenCompile(const AppState& state, const LangTable& texts);
