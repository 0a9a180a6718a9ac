#pragma once
#include "bacnet/BACnetSlaveDocument.h"
#include "image/BankFolder.h"
#include "image/BankLayout.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The device's configuration image: the project's three documents compiled
// into the two memory banks the update tool writes into the device.
// The bank folder that receives them is BankFolder.h; the whole step, checks
// included, is ProjectCompile.h.
namespace BankImage {

// The documents compiled, by full path. A path whose file does not exist
// contributes nothing.
struct Documents {
    QString parGen;
    QString loRaWANAccess;
    QString bacnetSlave;
    // The three documents in a project folder.
    static Documents inProject(const QString& projectPath);
};

// One object row as the device takes it, for the compiler and the review
// alike: its type's place in BankLayout::ObjectOrder (-1 for a type the
// device does not know) and its numbers read leniently (none where the text
// is not an integer). values are the row's seven values in column order.
struct ObjectRowReading {
    int type = -1;
    std::optional<qint64> engUnit;
    std::optional<qint64> position;
    std::optional<qint64> bit;
    std::optional<qint64> length;
};
ObjectRowReading readObjectRow(const std::array<std::string_view, BACnetSlave::ColumnCount>& values);
ObjectRowReading readObjectRow(const std::array<QStringView, BACnetSlave::ColumnCount>& values);

} // namespace BankImage

// Build_Bank_Images and Write_Bank_Files. Every compilation starts from a
// clean working state, so an image never depends on an earlier one.
class BankCompiler {
public:
    // The working state is made by each compilation; the images are empty until one succeeds.
    BankCompiler() = default;

    // Compiles the documents into both images. False when the compilation is
    // abandoned (a document that is not well-formed, a missing section, an
    // object row without a required attribute or with a non-integer unit,
    // position or length); error then says why and the images are empty.
    bool Build_Bank_Images(const BankImage::Documents& documents, QString* error);

    // Writes bank1.bin and bank2.bin into the project's "bin" folder as a
    // pair (BankImage::replacePair): after a crash at any point the folder
    // holds the old pair or the new one. Other regular files of "bin" are
    // kept. False with the reason when either cannot be written; the old pair
    // then stays.
    bool Write_Bank_Files(const QString& projectPath, QString* error) const;

    const QByteArray& bank1() const { return m_image1; }
    const QByteArray& bank2() const { return m_image2; }

private:
    class Parameters;
    void reset();
    bool compileParameters(const QString& path, QString* error);
    bool compileRules(const QString& path, QString* error);
    bool compileObjects(const QString& path, QString* error);
    void finishImages();

    // Working state, rebuilt by every compilation.
    QByteArray m_bank1; // the 2048-byte general parameter record
    QByteArray m_header; // the 88-byte LoRaWAN header
    QByteArray m_uplink; // 256 records of 12 bytes
    QByteArray m_downlink; // 256 records of 12 bytes
    QByteArray m_slots; // 2048 object records of 16 bytes
    QByteArray m_names; // the name string area
    int m_nameCursor = 1;
    std::array<quint32, ObjectTypes::Count> m_counts {};
    bool m_names32 = false; // the 32-character name option
    bool m_variablePort = false;
    QByteArray m_image1;
    QByteArray m_image2;
};
