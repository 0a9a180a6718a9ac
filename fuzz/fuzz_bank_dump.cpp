// cadrix-cli dump on a bank file. An input of exactly the bank 1 size is a
// bank1.bin; any other input is a bank2.bin (cut or zero-filled to its size)
// and what follows those bytes, zero-filled, the bank1.bin beside it.
#include "FuzzSupport.h"

#include "BankDump.h"
#include "image/BankLayout.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QByteArray bank2 = input.left(BankLayout::Bank2Size);
    bank2.resize(BankLayout::Bank2Size, '\0');
    QByteArray bank1 = size == size_t(BankLayout::Bank1Size) ? input : input.mid(BankLayout::Bank2Size);
    if (!bank1.isEmpty())
        bank1.resize(BankLayout::Bank1Size, '\0');
    const QString bank1Path = Fuzz::writeInput(
        "bank1.bin", reinterpret_cast<const uint8_t*>(bank1.constData()), size_t(bank1.size()));
    const QString bank2Path = Fuzz::writeInput(
        "bank2.bin", reinterpret_cast<const uint8_t*>(bank2.constData()), size_t(bank2.size()));
    Fuzz::readChecked([&] {
        if (size == size_t(BankLayout::Bank1Size))
            bankDumpJson(bank1, bank1Path);
        else
            bankDumpJson(bank2, bank2Path);
    });
    return 0;
}
