/*
 * Gives every fuzz target a temporary folder, created once per process, that holds copies of the
 * example ParGen, LoRaWAN access and BACnet slave documents; each input is written into it under a
 * document's name. The text table is also built only once and shared by reference.
 * compileConfiguration then runs the payload check, the bank image build and the EDE export over
 * whatever the folder holds, and discards every result. openFileHandles and reportHandleLeak back
 * the leak check that readChecked runs around each input.
 */
#include "FuzzSupport.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "image/BankCompiler.h"
#include "lorawan/LoRaAccessDocument.h"
#include "lorawan/PayloadCheck.h"
#include "parameters/ParGenDocument.h"
#include "state/DocumentNames.h"
#include "texts/LangTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace Fuzz {

namespace {

QString examplePath(const char* fileName)
{
    return QDir(QStringLiteral(CADRIX_FUZZ_EXAMPLE_DIR)).filePath(QString::fromLatin1(fileName));
}

QTemporaryDir& temporaryFolder()
{
    // The lambda runs only on the first call. Copying the examples in means a fuzzed document is
    // always read beside complete versions of the other documents.
    static QTemporaryDir dir = [] {
        QTemporaryDir d;
        if (!d.isValid()) {
            std::fprintf(stderr, "fuzz: cannot make a temporary folder\n");
            std::abort();
        }
        for (const char* name :
            { DocumentNames::ParGen, DocumentNames::LoRaWANAccess, DocumentNames::BACnetSlave })
            QFile::copy(examplePath(name), QDir(d.path()).filePath(QString::fromLatin1(name)));
        return d;
    }();
    return dir;
}

} // namespace

QString folder() { return temporaryFolder().path(); }

QString writeInput(const char* fileName, const uint8_t* data, size_t size)
{
    const QString path = QDir(folder()).filePath(QString::fromLatin1(fileName));
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
    // The `||` chain stops at the first failure, so fclose runs only on a file that opened and was
    // fully written; any failure aborts.
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::fprintf(stderr, "fuzz: cannot write the input file\n");
        std::abort();
    }
    return path;
}

const LangTable& texts()
{
    // Loaded once; a caller that needs to change the table works on a copy.
    static const LangTable table = [] {
        LangTable t;
        t.Load_Default_Texts();
        return t;
    }();
    return table;
}

void compileConfiguration()
{
    // Only crashes and leaks matter here, so the check results, the images and the EDE bytes are
    // all dropped.
    const BankImage::Documents documents = BankImage::Documents::inProject(folder());
    Check_Config_LoraWAN(documents.parGen, documents.loRaWANAccess);
    BankCompiler compiler;
    QString error;
    compiler.Build_Bank_Images(documents, &error);

    EdeExport::EdeDevice device;
    QList<EdeExport::TBACnet_EDE_Obj> objects;
    // The EDE bytes are built only when both reads succeed, with a fixed name and timestamp so the
    // same input gives the same bytes.
    if (EdeExport::Read_EDE_Device(documents.parGen, device, &error)
        && EdeExport::Collect_EDE_Objects(documents.bacnetSlave, device, objects, &error))
        EdeExport::EDE_File_Bytes(QStringLiteral("fuzz"), QStringLiteral("00:00:00 01/01/2026"), objects);
}

int openFileHandles()
{
#ifdef __linux__
    std::error_code error;
    int count = 0;
    // Any handle the iteration itself opens is counted the same way on every call, so a before and
    // after pair stays comparable.
    for (std::filesystem::directory_iterator it("/proc/self/fd", error), end; !error && it != end;
         it.increment(error))
        ++count;
    return error ? -1 : count;
#else
    return -1;
#endif
}

// Aborting makes the fuzzer treat the input as a crash and keep it.
void reportHandleLeak(int before, int after)
{
    std::fprintf(stderr, "==fuzz== file handle leak: %d open before the input, %d after\n", before, after);
    std::abort();
}

} // namespace Fuzz
