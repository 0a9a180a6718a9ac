#include "state/Settings.h"

#include "core/XmlFile.h"
#include "state/AppState.h"

#include <QDir>

#include <optional>

namespace Settings {

QString filePath(const AppState& state)
{
    return QDir(state.Program_Dir).filePath(QStringLiteral("Cadrix.xml"));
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
    if (auto v = valueOf(root, group, value))
        target = (*v == QLatin1String("1"));
}

} // namespace

void read(AppState& state)
{
    pugi::xml_document doc;
    if (!XmlFile::load(filePath(state), doc).ok)
        return;
    const pugi::xml_node root = XmlFile::rootElement(doc);
    if (!root)
        return;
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
}

bool Save_Setting(const AppState& state, QString* error)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("Conf_Settings");
    auto add = [](pugi::xml_node parent, const char* name, const QString& value) {
        parent.append_child(name).text().set(value.toUtf8().constData());
    };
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
    return XmlFile::save(filePath(state), doc, error);
}

} // namespace Settings
