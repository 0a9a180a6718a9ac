#pragma once
#include <QString>

struct AppState;

// The settings file "Cadrix.xml" beside the executable.
namespace Settings {

QString filePath(const AppState& state);

// Reads the stored values into state. A missing or unreadable file, or one
// that is not XML, leaves every value at its default.
void read(AppState& state);

// Save_Setting: writes the whole file, replacing the old one. Returns false
// (the old file untouched) with the reason in error when it cannot be written.
bool Save_Setting(const AppState& state, QString* error = nullptr);

} // namespace Settings
