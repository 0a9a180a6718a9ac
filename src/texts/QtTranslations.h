#pragma once
#include <QString>
#include <QStringList>

// Qt's own texts (the standard buttons, the file dialogs, the edit boxes'
// context menus) in the language the user chose, so a window never mixes
// its own language with Qt's English.

// The locale of Qt's translations that go with a language of ours: empty for
// English and for a language added by a user, which then keep Qt's English.
QString qtLocaleOf(const QString& languageName);

// Where Qt's translation files are looked for, first found first: the
// "translations" folder beside the program (the Windows folder ships them
// there), then Qt's own folder.
QStringList qtTranslationDirs();

// Replaces the application's Qt translations with those of languageName,
// or removes them when it has no locale or no file for it is found in dirs.
// Returns whether translations are now in use.
bool useQtTranslations(const QString& languageName, const QStringList& dirs = qtTranslationDirs());
