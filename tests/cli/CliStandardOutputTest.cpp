// Every command that writes to standard output checks that write: on a full
// disk ("> file") it must not end as a success with part of the output.
#include "CliRun.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(CliStandardOutput, AFailedWriteEndsWithTheReasonAndStatusOne)
{
    // /dev/full takes no byte: every write fails with "No space left on device".
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo::exists(full))
        GTEST_SKIP() << "no /dev/full on this system";
    QTemporaryDir tmp;
    const QString dir = copyConfiguration(exampleDir(), tmp.path());
    ASSERT_EQ(cli({ "compile", dir }).exitCode, 0);
    const QString bank2 = QDir(dir).filePath(QStringLiteral("bin/bank2.bin"));

    const QList<QStringList> commands = {
        { "--help" },
        { "check", dir },
        { "compile", dir },
        { "review", dir, "--json" },
        { "dump", bank2 },
        { "texts" },
        { "ede", "--help" },
    };
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun r = cli(args, full);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "Cannot write to standard output: No space left on device\n");
    }
}
