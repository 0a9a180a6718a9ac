#pragma once
#include <QByteArray>
#include <QString>

class HttpGet;

// Asks the maker's web server whether a newer version of this configurator exists.
namespace VersionCheck {

// The request the server answers with a text such as "VER. 1.002".
QByteArray requestTarget();

// "VER. 1.002" -> 1002, "1.001" -> 1001: the 1st, 3rd, 4th and 5th characters
// of the text after the first blank, read as a decimal number; -1 when that
// is not possible.
int Conv_Version(const QString& Ver_str);

// Whether a server answer announces a version newer than this one.
bool isNewer(const QString& answer);

// Runs the request and decides. Any failure means "no newer version"; it is
// never reported.
bool Check_Version(HttpGet& http);

} // namespace VersionCheck
