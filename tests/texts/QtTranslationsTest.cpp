// Qt's own texts follow the language chosen for ours: the shipped languages
// bring their locale's translations, English and added languages keep Qt's English.
#include "texts/QtTranslations.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString qtYes() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

} // namespace

TEST(QtTranslations, EachShippedLanguageSwitchesQtsOwnTextsAndBack)
{
    const struct {
        const char16_t* language;
        bool translated;
    } cases[] = {
        { u"Deutsch", true },
        { u"English", false },
        { u"Italiano", true },
        { u"Klingon", false }, // a language a user added, without a locale
        { u"Français", true },
        { u"Español", true },
        { u"English", false },
    };
    for (const auto& c : cases) {
        const QString language = QString::fromUtf16(c.language);
        EXPECT_EQ(useQtTranslations(language), c.translated) << language.toStdString();
        EXPECT_EQ(qtYes() != QStringLiteral("&Yes"), c.translated) << language.toStdString();
    }
    useQtTranslations(QStringLiteral("Deutsch"));
    EXPECT_EQ(qtYes(), QStringLiteral("&Ja"));
    useQtTranslations(QStringLiteral("English"));
}

TEST(QtTranslations, MissingFilesLeaveQtsEnglish)
{
    const QTemporaryDir empty;
    ASSERT_TRUE(useQtTranslations(QStringLiteral("Deutsch")));
    EXPECT_FALSE(useQtTranslations(QStringLiteral("Italiano"), { empty.path() }));
    EXPECT_EQ(qtYes(), QStringLiteral("&Yes"));
}
