// cadrix-cli dump: a bank file read back into JSON, one named value per
// field of the image, so an image can be inspected and compared as text.
#include "BankDump.h"
#include "Cli.h"

#include "image/BankFolder.h"
#include "image/BankLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

int runDump(const QStringList& args)
{
    static const Cli::Syntax syntax {
        "usage: cadrix-cli dump FILE\n",
        "Decodes a bank file into JSON on standard output: bank 1 (2048 bytes) with every value,\n"
        "the object counts and whether its checksum holds; bank 2 (75776 bytes) with the LoRaWAN\n"
        "header, the rule records and object slots in use and the objects' names. A bank1.bin\n"
        "beside a bank 2 file gives each object its type. Files of any other size are refused.\n"
        "A file in a configuration's bin folder is read once a compilation of that folder running\n"
        "now has finished (waiting up to 5 seconds) and an interrupted one is cleared up.\n"
        "Exit status: 0 decoded, 1 refused, 2 usage error.\n",
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    const QString path = parser.positionalArguments().first();
    // A bank file of a project is read under the project's lock, after what an
    // interrupted replacement left is cleared: a "bin" moved aside goes back
    // first, and a compilation running now is waited for, so the bank 1
    // beside a bank 2 is of the same pair. A folder that cannot take the lock
    // file cannot be compiled into either; its files are read as they stand.
    std::optional<BankImage::BinLock> lock;
    if (const QDir folder = QFileInfo(path).absoluteDir(); folder.dirName() == QLatin1String("bin")) {
        lock.emplace(QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(".."))));
        const QString stop = lock->take(Cli::englishTexts());
        if (!stop.isEmpty()
            && (lock->error() == QLockFile::LockFailedError || lock->error() == QLockFile::NoError)) {
            Cli::err() << stop << "\n";
            return Cli::Refused;
        }
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        Cli::err() << "Cannot read " << path << "\n";
        return Cli::Refused;
    }
    // Read one byte more than the larger bank: enough to tell any size apart.
    const QByteArray image = file.read(BankLayout::Bank2Size + 1);
    if (image.size() != BankLayout::Bank1Size && image.size() != BankLayout::Bank2Size) {
        Cli::err() << path << " is neither a bank 1 file (" << BankLayout::Bank1Size
                   << " bytes) nor a bank 2 file (" << BankLayout::Bank2Size << " bytes)\n";
        return Cli::Refused;
    }
    Cli::outBytes(bankDumpJson(image, path));
    return Cli::Ok;
}
