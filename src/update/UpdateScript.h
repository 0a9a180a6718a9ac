#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The update script "Net_Flasher.xml" that tells the update tool what to
// write into the device, and where the tool lies.
namespace UpdateScript {

enum Option { FirmwareAndConfiguration = 0, FirmwareOnly = 1, ConfigurationOnly = 2 };

struct Input {
    QString deviceAddress; // the four address boxes joined by ".", as typed
    int optionIndex = FirmwareAndConfiguration;
    bool readBack = true;
    int bacnetType = 0; // 1: MS/TP, which the device protects with another code
    QString masterDir; // holds the firmware file
    QString projectPath; // holds bin/bank1.bin and bin/bank2.bin
};

// The script's bytes: root Net_Flasher, no declaration, no comment.
QByteArray build(const Input& in);

// Writes the script into programDir, whole-then-replace. On failure the old
// script stays and error says why.
bool write(const QString& programDir, const Input& in, QString* error);

QString scriptPath(const QString& programDir);
// The device firmware that comes with the program, in the master folder.
QString firmwarePath(const QString& masterDir);
// Whether the option writes the firmware into the device.
bool transfersFirmware(int optionIndex);
// The update tool beside the executable, with the platform's program suffix.
QString toolPath(const QString& programDir);

// Address rule for a stored device address: four decimal octets 0..255,
// split at the first three "." and each trimmed. On success parts holds them.
bool splitDeviceAddress(const QString& address, QStringList* parts);

} // namespace UpdateScript
