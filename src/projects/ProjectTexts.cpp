// English wording of the new and open configuration dialogs.
#include "projects/ProjectTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { ProjectText::NewWindowTitle, "Create New Configuration" },
    { ProjectText::NewHeading, "Create New Configuration" },
    { ProjectText::NewNameLabel, "Name of the new Configuration" },
    { ProjectText::NewOk, "OK" },
    { ProjectText::NewCancel, "Cancel" },
    { ProjectText::NameNotValid, "Error! Name project is not valid" },
    { ProjectText::FolderExists, "Error! Name project is not valid because directory already exists" },
    { ProjectText::NameEmpty, "Error! Name Project is not valid" },
    { ProjectText::NewNameHint, "Insert here the name of new configuration" },
    { ProjectText::NewOkHint, "Confirm the Name of new Configuration" },
    { ProjectText::NewCancelHint, "Cancel the New Configuration" },
    { ProjectText::OpenWindowTitle, "Open Configuration" },
    { ProjectText::OpenHeading, "Open an Existing Configuration" },
    { ProjectText::OpenListLabel, "List of Avaliable Configurations" },
    { ProjectText::OpenOk, "OK" },
    { ProjectText::OpenCancel, "Cancel" },
    { ProjectText::OpenListHint, "Select from this list the configuration to open" },
    { ProjectText::OpenOkHint, "Open the Selected Configuration" },
    { ProjectText::OpenCancelHint, "Cancel open of Configuration" },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
