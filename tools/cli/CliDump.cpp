// cadrix-cli dump: a bank file read back into JSON, one named value per
// field of the image, so an image can be inspected and compared as text.
#include "BankDump.h"
#include "Cli.h"

#include "image/BankLayout.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

int runDump(const QStringList& args)
{
    const char* usage = "usage: cadrix-cli dump FILE\n";
    if (Cli::wantsHelp(args)) {
        Cli::out()
            << usage
            << "Decodes a bank file into JSON on standard output: bank 1 (2048 bytes) with every value,\n"
               "the object counts and whether its checksum holds; bank 2 (75776 bytes) with the LoRaWAN\n"
               "header, the rule records and object slots in use and the objects' names. A bank1.bin\n"
               "beside a bank 2 file gives each object its type. Files of any other size are refused.\n"
               "Exit status: 0 decoded, 1 refused, 2 usage error.\n";
        return Cli::Ok;
    }
    const QStringList words = Cli::operands(args);
    if (words.size() != 1 || !Cli::unknownOption(args).isEmpty()) {
        Cli::err() << usage;
        return Cli::Usage;
    }
    const QString path = words.first();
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
