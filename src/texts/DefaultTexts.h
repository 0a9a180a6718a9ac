#pragma once
// The built-in English wording, one list per window or shared use. Each list
// is kept beside the code that shows its texts and registers itself, so the
// text table gathers them without knowing the features.
#include <span>
#include <vector>

namespace DefaultTexts {

struct Entry {
    int number;
    const char* utf8;
};

using List = std::span<const Entry>;

// A static object of a text list's file: adds the list before main runs.
// The programs link the whole core library so no list is left out.
struct Registration {
    explicit Registration(List list);
};

// Every registered list. No text number stands in two lists, so their order
// does not matter.
const std::vector<List>& registered();

} // namespace DefaultTexts
