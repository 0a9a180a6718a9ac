#include "texts/Failure.h"
#include "texts/LangTable.h"

#include <gtest/gtest.h>

// Every document check words its failure through Failure::message; each
// shape of failure the checks produce, in a table that holds its own texts
// so that a language's wording is what gets joined.
TEST(Failure, MessageJoinsRowTextRowCheckTextAndWhatFollows)
{
    LangTable texts;
    texts.Load_Default_Texts();
    texts.set(10, QStringLiteral("Error row "));
    texts.set(11, QStringLiteral("!! Number Byte must be between 0 and "));
    texts.set(12, QStringLiteral("Payload Size must be between 1 and %d"));
    texts.set(13, QStringLiteral("100% wrong"));
    texts.set(14, QStringLiteral("Max requests "));
    struct Case {
        const char* what;
        Failure failure;
        const char* expected;
    };
    const Case cases[] = {
        { "in a row, with a limit", Failure::inRow(10, 7, 11, QStringLiteral("240")),
            "Error row 7!! Number Byte must be between 0 and 240" },
        { "in a row, nothing after", Failure::inRow(10, 12, 13), "Error row 12100% wrong" },
        { "in no row, with a limit", Failure::of(14, QStringLiteral("1000")), "Max requests 1000" },
        { "argument in place of %d", Failure::withArgument(12, QStringLiteral("51")),
            "Payload Size must be between 1 and 51" },
        { "no argument: a % stays", Failure::of(13), "100% wrong" },
        { "no argument: %d stays", Failure::of(12), "Payload Size must be between 1 and %d" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.failure.message(texts).toStdString(), c.expected);
    }
}
