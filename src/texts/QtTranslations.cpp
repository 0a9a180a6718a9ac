/*
 * Maps one of the program's own language names to the locale of Qt's shipped translations, then
 * swaps in a single application-wide QTranslator for the file qtbase_<locale> found first among
 * the given folders. The old translator is removed before the new one is looked for, so a failed
 * switch leaves Qt's English rather than the previous language.
 */
#include "texts/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

QString qtLocaleOf(const QString& languageName)
{
    static const struct {
        const char16_t* name;
        const char* locale;
    } shipped[] = {
        { u"Italiano", "it" },
        { u"Deutsch", "de" },
        { u"Français", "fr" },
        { u"Español", "es" },
    };
    // The comparison ignores case, so "deutsch" also gives "de". Any name not in the table gives
    // an empty locale.
    for (const auto& language : shipped) {
        if (languageName.compare(QStringView(language.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(language.locale);
    }
    return {};
}

QStringList qtTranslationDirs()
{
    return { QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) };
}

bool useQtTranslations(const QString& languageName, const QStringList& dirs)
{
    // One translator for the whole program, replaced at every change; removing
    // it sends the windows a LanguageChange, as installing one does.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const QString locale = qtLocaleOf(languageName);
    if (locale.isEmpty())
        return false;
    auto translator = std::make_unique<QTranslator>();
    for (const QString& dir : dirs) {
        if (translator->load(QStringLiteral("qtbase_") + locale, dir)) {
            QCoreApplication::installTranslator(translator.get());
            installed = std::move(translator);
            return true;
        }
    }
    return false;
}
