#pragma once
#include <QByteArray>
#include <QString>

// The JSON text of a bank image of exactly BankLayout::Bank1Size or Bank2Size
// bytes. For bank 2, path names the file it came from: a bank1.bin beside it
// gives each object its type.
QByteArray bankDumpJson(const QByteArray& image, const QString& path);
