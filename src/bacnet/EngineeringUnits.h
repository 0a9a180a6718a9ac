#pragma once
#include <QString>

#include <optional>
#include <span>

// The BACnet engineering-unit codes 0 to 236 with their names, and the
// categories the unit picker groups them into. Only the code travels into
// the documents; the names are for display.
namespace EngineeringUnits {

inline constexpr int LastCode = 236;

// The unit's name, or "unknown" for any code outside 0 to LastCode.
QString Desc_Unit(int code);

struct Category {
    const char* name;
    std::span<const int> codes; // in the order the picker lists them
};

// The 23 categories in picker order.
std::span<const Category> categories();

// Where the picker lists a code: the category's index in categories() and
// the unit's index in its codes; nothing for a code no category lists.
struct Place {
    int category = 0;
    int unit = 0;
};
std::optional<Place> placeOf(qint64 code);

} // namespace EngineeringUnits
