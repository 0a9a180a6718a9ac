// The English wording comes from one list per window or shared use, each
// registered on its own; this test is what keeps the lists apart and inside
// the table.
#include "texts/DefaultTexts.h"
#include "texts/LangTable.h"

#include <QHash>
#include <QString>

#include <gtest/gtest.h>

// Each number stands in one list only: a second entry would silently replace
// the wording of the first, whichever list registers last. Each lies inside
// the table, which otherwise leaves it out. And each has wording of its own:
// a number no list registers holds a single blank (and 2592 the empty text),
// which the language files and their check take for "not in use", so a
// registered text must hold a character other than a blank. Blanks around
// the wording are part of it and allowed, as in " / " and " of ".
TEST(DefaultTexts, EachNumberIsRegisteredOnceInsideTheTableWithWordingOfItsOwn)
{
    ASSERT_FALSE(DefaultTexts::registered().empty()) << "the lists are not linked into the program";
    QHash<int, int> listOf; // number -> first number of the list that registered it
    for (const DefaultTexts::List list : DefaultTexts::registered()) {
        ASSERT_FALSE(list.empty());
        const int listStart = list.front().number;
        for (const DefaultTexts::Entry& e : list) {
            SCOPED_TRACE(
                testing::Message() << "text " << e.number << " of the list starting with text " << listStart);
            EXPECT_FALSE(listOf.contains(e.number))
                << "also registered by the list starting with text " << listOf.value(e.number);
            listOf.insert(e.number, listStart);
            EXPECT_TRUE(e.number >= 0 && e.number < LangTable::Count) << "outside the table";
            ASSERT_NE(e.utf8, nullptr);
            EXPECT_FALSE(QString::fromUtf8(e.utf8).trimmed().isEmpty()) << "no English wording";
        }
    }
}
