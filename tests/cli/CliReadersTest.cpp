// Every reader behind the command line takes what a user may hand it: a
// document saved by another tool, a file with no element, or something that
// is not a document at all.
#include "CliRun.h"

#include "bacnet/MasterAccessDocument.h"

#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Every case in this file is tried on each of these three documents, one at a time; the EDE checks
// leave out the LoRaWAN one.
const char* const Documents[] = { "ParGen.xml", "LoRaWAN_SetAccess.xml", "BACnet_Slave_SetAccess.xml" };

// Also takes relative paths such as "bin/bank1.bin", which the bank comparison below relies on.
QString documentPath(const QString& dir, const char* name)
{
    return QDir(dir).filePath(QString::fromLatin1(name));
}

// The EDE file without its time stamp, which differs from run to run.
QByteArray edeWithoutTimestamp(const QString& dir, const QString& out)
{
    // --force is needed because the same OUT is written once per variant, so from the second call
    // on the file already exists.
    const CliRun r = cli({ QStringLiteral("ede"), QStringLiteral("--force"), dir, out });
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QByteArray text;
    // Splitting on '\n' leaves each line's '\r' in place; the result is only compared with another
    // result built the same way, so the extra '\n' after the last piece does not matter.
    for (const QByteArray& line : readFile(out).split('\n')) {
        if (!line.startsWith("TIMESTAMP"))
            text += line + '\n';
    }
    return text;
}

} // namespace

// A copy of the example is compared with copies whose documents carry extra matter before the root
// element: check output, both compiled banks and the EDE file must all come out identical.
TEST(CliReaders, DeclarationAndCommentInFrontOfTheRootChangeNothing)
{
    QTemporaryDir tmp;
    // The plain copy is the reference; its check output, its bin/bank1.bin and bin/bank2.bin and
    // its EDE text are what each dressed copy must match.
    const QString plain = copyConfiguration(exampleDir(), tmp.filePath(QStringLiteral("plain")));
    const CliRun plainCheck = cli({ QStringLiteral("check"), plain });
    ASSERT_EQ(plainCheck.exitCode, 0) << plainCheck.out.toStdString();
    ASSERT_EQ(cli({ QStringLiteral("compile"), plain }).exitCode, 0);
    const QByteArray plainEde = edeWithoutTimestamp(plain, tmp.filePath(QStringLiteral("plain.csv")));

    // Puts an XML declaration, a comment and a processing instruction in front of the document's
    // own bytes, all in UTF-8.
    const auto utf8 = [](const QByteArray& doc) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- saved by another tool -->\n<?editor x?>\n"
            + doc;
    };
    // Re-encodes the whole document, declaration and comment included, as UTF-16 little endian
    // with a byte order mark, so a reader that took the bytes as UTF-8 would fail.
    const auto utf16 = [](const QByteArray& doc) {
        QStringEncoder toUtf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return QByteArray(toUtf16(
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<!-- c -->\r\n" + QString::fromUtf8(doc)));
    };
    // The name serves both as the trace text and as the folder name of the variant's copy, so the
    // two copies never share a folder.
    const struct {
        const char* name;
        std::function<QByteArray(const QByteArray&)> dress;
    } variants[] = { { "UTF-8 declaration, comment and instruction", utf8 },
        { "UTF-16 with its declaration", utf16 } };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        const QString dressed = copyConfiguration(exampleDir(), tmp.filePath(QString::fromLatin1(v.name)));
        for (const char* name : Documents)
            writeFile(documentPath(dressed, name), v.dress(readFile(documentPath(dressed, name))));

        const CliRun check = cli({ QStringLiteral("check"), dressed });
        EXPECT_EQ(check.exitCode, 0);
        // The output must match byte for byte, so the dressing may not show up even in the
        // messages check prints.
        EXPECT_EQ(check.out, plainCheck.out);
        const CliRun compile = cli({ QStringLiteral("compile"), dressed });
        ASSERT_EQ(compile.exitCode, 0) << compile.err.toStdString();
        for (const char* bank : { "bin/bank1.bin", "bin/bank2.bin" })
            EXPECT_EQ(readFile(documentPath(dressed, bank)), readFile(documentPath(plain, bank))) << bank;
        EXPECT_EQ(edeWithoutTimestamp(dressed, tmp.filePath(QStringLiteral("dressed.csv"))), plainEde);
    }

    // The master document is read by its editor only.
    const QByteArray master = "<BACnet_Master_Access><BACnet_Read><row IP_Address_Slave_ID=\"10.0.0.1\" "
                              "Object_Type=\"Analog Input\" Position=\"4\"/></BACnet_Read><BACnet_Write/>"
                              "</BACnet_Master_Access>";
    // This document is not among those the command line reads, so it is loaded directly; only the
    // UTF-8 dressing is tried on it.
    writeFile(tmp.filePath(QStringLiteral("plain.xml")), master);
    writeFile(tmp.filePath(QStringLiteral("dressed.xml")), utf8(master));
    const auto expectedLoad = MasterAccess::load(tmp.filePath(QStringLiteral("plain.xml")));
    const auto dressedLoad = MasterAccess::load(tmp.filePath(QStringLiteral("dressed.xml")));
    ASSERT_TRUE(expectedLoad.ok());
    ASSERT_TRUE(dressedLoad.ok());
    const MasterAccess::Document& expected = expectedLoad.document;
    const MasterAccess::Document& dressed = dressedLoad.document;
    // The Position of the single read row arrives as "4", showing the dressed file was read and
    // not merely accepted as empty.
    EXPECT_EQ(dressed.read.cell(1, MasterAccess::R_Position), QStringLiteral("4"));
    EXPECT_EQ(dressed.read, expected.read);
    EXPECT_EQ(dressed.write, expected.write);
}

// A document with no element, or a path that is no document at all (a link
// that leads nowhere included, which is there but cannot be read, never
// missing): check, compile, ede and review name it with the reason and write
// nothing; none may hang.
TEST(CliReaders, WhatIsNoDocumentIsRefusedWithItsReason)
{
    // name labels the trace, make turns the document at path into the broken case, and reason is
    // text every command's error must contain.
    struct Case {
        const char* name;
        std::function<void(const QString& path)> make;
        const char* reason;
    };
    std::vector<Case> cases = {
        { "only a declaration and a comment",
            [](const QString& path) { writeFile(path, "<?xml version=\"1.0\"?>\n<!-- nothing else -->\n"); },
            "No document element found at offset" },
        { "a folder",
            [](const QString& path) {
                QFile::remove(path);
                QDir().mkdir(path);
            },
            "Not a regular file" },
        { "over 64 MiB",
            [](const QString& path) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                // One byte past 64 MiB, the smallest size that the limit must refuse.
                ASSERT_TRUE(f.resize(64 * 1024 * 1024 + 1)); // sparse: no disk space taken
            },
            "larger than 64 MiB" },
    };
#ifdef Q_OS_UNIX
    // These cases need symbolic links, device files and mkfifo, so they exist on Unix only.
    cases.push_back({ "a link to a device",
        [](const QString& path) {
            QFile::remove(path);
            // /dev/zero never ends, so a reader that opened it as a document would never finish.
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
        },
        "Not a regular file" });
    cases.push_back({ "a named pipe",
        [](const QString& path) {
            QFile::remove(path);
            // With no writer on the other end, opening the pipe for reading would block, which is
            // why it must be refused before it is opened.
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        },
        "Not a regular file" });
    cases.push_back({ "a link that leads nowhere",
        [](const QString& path) {
            QFile::remove(path);
            // The target path with ".gone" is never created, so the link exists but cannot be
            // followed.
            ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path));
        },
        "No such file or directory" });
    cases.push_back({ "a link to itself",
        [](const QString& path) {
            QFile::remove(path);
            // Resolving the link loops on itself, so the system reports "Too many levels of
            // symbolic links".
            ASSERT_TRUE(QFile::link(path, path));
        },
        "Too many levels of symbolic links" });
#endif
    for (const Case& c : cases) {
        for (const char* name : Documents) {
            SCOPED_TRACE(std::string(c.name) + " as " + name);
            // A fresh folder for each pairing, so only one document is broken in any run.
            QTemporaryDir tmp;
            const QString dir = copyConfiguration(exampleDir(), tmp.path());
            const QString path = documentPath(dir, name);
            c.make(path);

            const CliRun check = cli({ QStringLiteral("check"), dir });
            EXPECT_EQ(check.exitCode, 1);
            const QByteArray line = QByteArray(name) + ": ";
            // indexOf gives -1 when absent, so at is 0 then; at > 0 means the document's line
            // follows a newline somewhere in the output.
            const qsizetype at = check.out.indexOf("\n" + line) + 1;
            EXPECT_TRUE(check.out.startsWith(line) || at > 0) << check.out.toStdString();
            // Only the document's own line is kept, so the reason must appear on that line and not
            // anywhere else in the output.
            const QByteArray message = check.out.mid(check.out.startsWith(line) ? 0 : at).split('\n').first();
            EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();

            const CliRun compile = cli({ QStringLiteral("compile"), dir });
            EXPECT_EQ(compile.exitCode, 1);
            EXPECT_TRUE(compile.err.contains(c.reason)) << compile.err.toStdString();
            // A refused compile must not even create the bin folder.
            EXPECT_FALSE(QFileInfo::exists(documentPath(dir, "bin")));

            const CliRun review = cli({ QStringLiteral("review"), dir });
            // review exits 2 here, the status it also gives for usage errors, while check, compile
            // and ede give 1.
            EXPECT_EQ(review.exitCode, 2);
            EXPECT_TRUE(review.err.contains(c.reason)) << review.err.toStdString();

            // The EDE file comes from the parameters and the objects only.
            if (QByteArray(name) == "LoRaWAN_SetAccess.xml")
                continue;
            // out.csv does not exist before the call, so the refusal must not create it.
            const QString out = tmp.filePath(QStringLiteral("out.csv"));
            const CliRun ede = cli({ QStringLiteral("ede"), dir, out });
            EXPECT_EQ(ede.exitCode, 1);
            EXPECT_TRUE(ede.err.contains(c.reason)) << ede.err.toStdString();
            EXPECT_FALSE(QFileInfo::exists(out));
        }
    }
}
