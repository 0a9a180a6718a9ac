/*
 * Stores the user's options as XML in the program folder and reads them back into AppState. read
 * loads the file through XmlFile, then copies each group/value element it finds over the state's
 * current value, so a missing element keeps whatever the state held. Save_Setting builds the whole
 * tree from the state and hands it to XmlFile::save. keepDamaged moves an unreadable file aside
 * under a fixed name before a new one is written.
 */
#include "state/Settings.h"

#include "core/XmlFile.h"
#include "state/AppState.h"

#include <QDir>

#include <filesystem>
#include <optional>
#include <system_error>

namespace Settings {

QString filePath(const AppState& state)
{
    return QDir(state.Program_Dir).filePath(QStringLiteral("Cadrix.xml"));
}

QString damagedFilePath(const AppState& state) { return filePath(state) + QStringLiteral(".damaged"); }

bool keepDamaged(const AppState& state, QString* error)
{
    const QString from = filePath(state);
    const QString to = damagedFilePath(state);
    // The UTF-16 form lets std::filesystem convert the name itself rather than through the local
    // 8-bit encoding.
    const std::filesystem::path source(from.toStdU16String());
    const std::filesystem::path target(to.toStdU16String());
    // An older damaged file goes first: not every system's rename replaces
    // one. The rename moves a link itself, even one that leads nowhere.
    std::error_code code;
    // remove reports no error when the target does not exist, so the rename still runs on a first
    // damage.
    std::filesystem::remove(target, code);
    if (!code)
        std::filesystem::rename(source, target, code);
    if (!code)
        return true;
    // error may be null; the reason is then dropped, but false is still returned.
    if (error)
        *error = QStringLiteral("Cannot rename %1 to %2: %3")
                     .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to),
                         QString::fromLocal8Bit(code.message()));
    return false;
}

namespace {

// Text of root/group/value, or nullopt when either element is missing.
std::optional<QString> valueOf(const pugi::xml_node& root, const char* group, const char* value)
{
    const pugi::xml_node g = root.child(group);
    if (!g)
        return std::nullopt;
    const pugi::xml_node v = g.child(value);
    if (!v)
        return std::nullopt;
    return XmlFile::text(v);
}

void readText(const pugi::xml_node& root, const char* group, const char* value, QString& target)
{
    if (auto v = valueOf(root, group, value))
        target = *v;
}

void readFlag(const pugi::xml_node& root, const char* group, const char* value, bool& target)
{
    // Only the exact text "1" sets a flag; any other text, "true" included, clears it.
    if (auto v = valueOf(root, group, value))
        target = (*v == QLatin1String("1"));
}

} // namespace

QString read(AppState& state)
{
    pugi::xml_document doc;
    const XmlFile::LoadResult loaded = XmlFile::load(filePath(state), doc);
    // A missing file is not an error: the state keeps its defaults and an empty text is returned.
    // Any other load failure returns XmlFile's reason and leaves the state untouched.
    if (!loaded.ok)
        return loaded.missing ? QString() : loaded.error;
    const pugi::xml_node root = XmlFile::rootElement(doc);
    // Only the project's name is restored; Project_Path and Doc_Paths stay as they were.
    readText(root, "lastproj", "projectname", state.Project_Name);
    readText(root, "lastipadd", "ipaddress", state.Device_IP);
    readText(root, "lastlang", "language", state.Language_Name);
    readFlag(root, "lastinternet", "enable_internet", state.Enable_Internet);
    readFlag(root, "lastinternet", "enable_update", state.Enable_Update);
    readFlag(root, "lastinternet", "enable_jump_field_tables", state.Enable_Jump_Field_Tables);
    readFlag(root, "lastinternet", "Double_Click_Auto_Size", state.Double_Click_Auto_Size);
    // Files written before the EDE export had two layouts lack the element.
    if (auto layout = valueOf(root, "lastede", "layout"))
        state.Ede_Layout = edeLayoutFromName(*layout).value_or(EdeLayout::Device);
    readText(root, "lastreport", "folder", state.Report_Folder);
    if (auto format = valueOf(root, "lastreport", "format"))
        state.Report_Html = *format == QLatin1String("html");
    return {};
}

bool Save_Setting(const AppState& state, QString* error)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Conf_Settings");
    auto add = [](pugi::xml_node parent, const char* name, const QString& value) {
        parent.append_child(name).text().set(value.toUtf8().constData());
    };
    // Flags are written as "1" and "0", the form readFlag tests for.
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    add(root.append_child("lastproj"), "projectname", state.Project_Name);
    add(root.append_child("lastipadd"), "ipaddress", state.Device_IP);
    add(root.append_child("lastlang"), "language", state.Language_Name);
    pugi::xml_node internet = root.append_child("lastinternet");
    add(internet, "enable_internet", flag(state.Enable_Internet));
    add(internet, "enable_update", flag(state.Enable_Update));
    add(internet, "enable_jump_field_tables", flag(state.Enable_Jump_Field_Tables));
    add(internet, "Double_Click_Auto_Size", flag(state.Double_Click_Auto_Size));
    add(root.append_child("lastede"), "layout", edeLayoutName(state.Ede_Layout));
    pugi::xml_node report = root.append_child("lastreport");
    add(report, "folder", state.Report_Folder);
    add(report, "format", state.Report_Html ? QStringLiteral("html") : QStringLiteral("pdf"));
    // The tree always holds every element that read looks for, so a file saved here lacks none of
    // them.
    return XmlFile::save(filePath(state), doc, error);
}

} // namespace Settings
