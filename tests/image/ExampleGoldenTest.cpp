// The example configuration compiled and exported, byte for byte as it was
// checked on a device and in a building-management tool: any change to the
// compiler or the EDE writers that moves one byte of it shows here.
#include "bacnet/EdeExport.h"
#include "core/ReadFile.h"
#include "image/BankCompiler.h"
#include "state/AppState.h"
#include "support/Fakes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Example = QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office");
const QString Golden = QStringLiteral(CADRIX_GOLDEN_DIR "/Riverside_Office");

QByteArray golden(const QString& name)
{
    const ReadFile::Result file = ReadFile::whole(QDir(Golden).filePath(name));
    EXPECT_TRUE(file.ok) << file.error.toStdString();
    return file.bytes;
}

} // namespace

TEST(ExampleGolden, BankPairIsByteExact)
{
    BankCompiler compiler;
    QString error;
    ASSERT_TRUE(compiler.Build_Bank_Images(BankImage::Documents::inProject(Example), &error))
        << error.toStdString();
    // Compared whole, and the first differing offset named, so a failure says where.
    for (const auto& [name, image] :
        { std::pair { "bank1.bin", compiler.bank1() }, { "bank2.bin", compiler.bank2() } }) {
        const QByteArray expected = golden(QString::fromLatin1(name));
        ASSERT_EQ(image.size(), expected.size()) << name;
        qsizetype at = 0;
        while (at < image.size() && image.at(at) == expected.at(at))
            ++at;
        EXPECT_EQ(at, image.size()) << name << ": first difference at offset 0x" << std::hex << at;
    }
}

TEST(ExampleGolden, EdeFilesAreByteExactInBothLayouts)
{
    AppState state;
    state.openConfiguration(Example);
    FakeClock clock;
    const QTemporaryDir out;
    const struct {
        EdeLayout layout;
        const char* file;
        QStringList written;
    } cases[] = {
        { EdeLayout::Device, "device.csv", { "device.csv" } },
        { EdeLayout::Ede23, "ede23.csv", { "ede23.csv", "ede23_Units.csv", "ede23_ObjTypes.csv" } },
    };
    for (const auto& c : cases) {
        const QString path = QDir(out.path()).filePath(QString::fromLatin1(c.file));
        QString error;
        ASSERT_TRUE(EdeExport::Save_EDE_File(path, state, clock, &error, c.layout)) << error.toStdString();
        for (const QString& name : c.written)
            EXPECT_EQ(ReadFile::whole(QDir(out.path()).filePath(name)).bytes, golden(name))
                << name.toStdString();
    }
}
