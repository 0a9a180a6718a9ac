// English wording of the new and open configuration dialogs.
#include "projects/ProjectTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace ProjectText;

const Entry entries[] = {
    { NewWindowTitle, "Create New Configuration" },
    { NewHeading, "Create New Configuration" },
    { NewNameLabel, "Name of the new Configuration" },
    { NewOk, "OK" },
    { NewCancel, "Cancel" },
    { NameNotValid, "Error! Name project is not valid" },
    { FolderExists, "Error! Name project is not valid because directory already exists" },
    { NameEmpty, "Error! Name Project is not valid" },
    { NewNameHint, "Insert here the name of new configuration" },
    { NewOkHint, "Confirm the Name of new Configuration" },
    { NewCancelHint, "Cancel the New Configuration" },
    { OpenWindowTitle, "Open Configuration" },
    { OpenHeading, "Open an Existing Configuration" },
    { OpenListLabel, "List of Avaliable Configurations" },
    { OpenOk, "OK" },
    { OpenCancel, "Cancel" },
    { OpenListHint, "Select from this list the configuration to open" },
    { OpenOkHint, "Open the Selected Configuration" },
    { OpenCancelHint, "Cancel open of Configuration" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
