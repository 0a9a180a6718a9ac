#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// The numbered text table: every caption, hint, list item and message the
// user sees is looked up here by number, so a language file can replace it.
class LangTable {
public:
    static constexpr int Count = 6400;

    // Entry n, or an empty text for a number outside the table (never throws).
    const QString& text(int n) const;
    const QString& operator[](int n) const { return text(n); }
    int size() const { return int(m_texts.size()); }

    // Empties the table, then fills the 6400 English defaults in number order.
    void Load_Default_Texts();
    // Lays the entry lines of one language file over the table.
    // Returns false when the file cannot be read (the table is then unchanged);
    // error then holds the reason.
    bool Load_Lang_File(const QString& path, QString* error = nullptr);
    // Same rules on text already in memory (used by the loader and by tools).
    void applyLangFileText(const QString& content);
    void set(int n, const QString& text);
    void clear() { m_texts.clear(); }

private:
    QStringList m_texts;
};

// Calls onEntry(number, text) for each entry line of a language file's text,
// in file order, with the same rules as the loader (a number may come twice).
void forEachLangFileEntry(const QString& content, const std::function<void(int, QStringView)>& onEntry);

// Decodes a language file's bytes: UTF-8 or UTF-16 by byte-order mark;
// without one UTF-8 when the bytes are valid UTF-8, otherwise the system's
// ANSI code page on Windows and Windows-1252 elsewhere.
QString decodeLanguageFile(const QByteArray& bytes);

// The language file of languageName in languageDir, its extension ".lng" in
// any case; empty when nothing stands under that name. A path that cannot be
// read (a folder, a link that leads nowhere) is returned too: the loader
// gives the reason.
QString languageFilePath(const QString& languageDir, const QString& languageName);

// Rebuilds the table for languageName, falling back to English (and then
// languageName becomes "English") when that language has no file or its file
// cannot be read. Returns the reason a file that is there could not be read,
// or an empty text.
QString Select_Language(LangTable& table, const QString& languageDir, QString& languageName);
