// English wording of the new and open configuration dialogs.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { 100, "Create New Configuration" },
    { 101, "Create New Configuration" },
    { 102, "Name of the new Configuration" },
    { 103, "OK" },
    { 104, "Cancel" },
    { 105, "Error! Name project is not valid" },
    { 106, "Error! Name project is not valid because directory already exists" },
    { 107, "Error! Name Project is not valid" },
    { 108, "Insert here the name of new configuration" },
    { 109, "Confirm the Name of new Configuration" },
    { 110, "Cancel the New Configuration" },
    { 200, "Open Configuration" },
    { 201, "Open an Existing Configuration" },
    { 202, "List of Avaliable Configurations" },
    { 203, "OK" },
    { 204, "Cancel" },
    { 205, "Select from this list the configuration to open" },
    { 206, "Open the Selected Configuration" },
    { 207, "Cancel open of Configuration" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
