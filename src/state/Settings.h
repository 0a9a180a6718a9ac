#pragma once
#include <QString>

struct AppState;

// The settings file "Cadrix.xml" beside the executable.
namespace Settings {

QString filePath(const AppState& state);

// Reads the stored values into state. A missing or unreadable file, or one
// that is not XML, leaves every value at its default. Returns the reason
// when a file is there but cannot be read or is not well-formed XML, an
// empty text when it was read or is missing. Reading never changes the file.
QString read(AppState& state);

// The name a damaged settings file is kept under: "Cadrix.xml.damaged".
QString damagedFilePath(const AppState& state);

// Renames the settings file to damagedFilePath(), replacing an older file of
// that name, so writing a new one loses nothing. Returns false with the
// reason when it cannot be renamed.
bool keepDamaged(const AppState& state, QString* error = nullptr);

// Save_Setting: writes the whole file, replacing the old one. Returns false
// (the old file untouched) with the reason in error when it cannot be written.
bool Save_Setting(const AppState& state, QString* error = nullptr);

} // namespace Settings
