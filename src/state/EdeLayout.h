#pragma once
#include <QString>

#include <optional>

// The two forms of the EDE file: the device's own (the default) and the
// B.I.G.-EU template 2.3 that building-management tools import.
enum class EdeLayout { Device, Ede23 };

// The word that names a layout on the command line and in the settings
// file: "device" or "2.3".
inline QString edeLayoutName(EdeLayout layout)
{
    return layout == EdeLayout::Ede23 ? QStringLiteral("2.3") : QStringLiteral("device");
}

// The layout a word names, or nullopt for any other word.
inline std::optional<EdeLayout> edeLayoutFromName(const QString& name)
{
    for (EdeLayout layout : { EdeLayout::Device, EdeLayout::Ede23 }) {
        if (name == edeLayoutName(layout))
            return layout;
    }
    return std::nullopt;
}
