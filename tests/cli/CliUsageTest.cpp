// Every command reads its line the same way: help wins, an unknown option or
// a wrong count of operands is a usage error (status 2) that writes nothing
// and says what is wrong, and a word after "--" is an operand.
#include "CliRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CliUsage, EveryCommandParsesItsLineAlike)
{
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    const QString out = QDir(tmp.path()).filePath(QStringLiteral("out.csv"));
    const struct {
        QStringList args;
        int exitCode;
        const char* errStarts;
    } cases[] = {
        { { "check", "--bogus", dir }, 2, "Unknown option 'bogus'.\nusage: cadrix-cli check DIR\n" },
        { { "compile", dir, dir }, 2, "usage: cadrix-cli compile DIR\n" },
        { { "dump", "-x", "bank1.bin" }, 2, "Unknown option 'x'.\nusage: cadrix-cli dump FILE\n" },
        { { "review", dir, "--json", "--bogus" }, 2, "Unknown option 'bogus'." },
        { { "texts", "a.lng", "b.lng" }, 2, "usage: cadrix-cli texts [LANGFILE]\n" },
        { { "ede", "--layout", "csv", dir, out }, 2, "--layout takes device or 2.3\n" },
        { { "ede", "--layout" }, 2, "Missing value after '--layout'." },
        { { "compile", "--bogus", "--help" }, 0, "" },
        { { "check", "--", dir }, 0, "" },
        { { "ede", "--layout=2.3", dir, out }, 0, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_TRUE(r.err.startsWith(c.errStarts)) << r.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
    EXPECT_FALSE(QDir(dir).exists(QStringLiteral("bin")));
}
