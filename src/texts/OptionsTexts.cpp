// English wording of the options dialog.
#include "texts/OptionsTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

// The list is where the names get their wording; the module is this file.
using namespace OptionsText;

// Pairs each OptionsText number with its English wording. The three ChangeLanguage pieces keep
// their spaces so the joined question reads "Do you want to change the Language from English to
// Deutsch?". NewVersionAvailable repeats the main window's wording under its own number, so each
// can be changed alone.
const Entry entries[] = {
    { WindowTitle, "Software Options" },
    { Heading, "Software Options" },
    { LanguageTab, "Language" },
    { ConnectionTab, "Connection Options" },
    { SelectedLanguage, "Selected Language : " },
    { Page, "Page " },
    { PageOf, " / " },
    { Previous, "Previous" },
    { Next, "Next" },
    { EnableInternet, "Enable Internet Connection" },
    { CheckUpdateAtStart, "Check Software Update at Start of Program" },
    { CheckUpdate, "Check Available Update" },
    { Ok, "OK" },
    { Cancel, "Cancel" },
    { NewVersionAvailable, "New Version Available. Click Here for more Details" },
    { NoUpdate, "No Update Available" },
    { ChangeLanguageFrom, "Do you want to change the Language from " },
    { ChangeLanguageTo, " to " },
    { ChangeLanguageEnd, "?" },
    { SoftwareTab, "Software Settings" },
    { EnterJumps, "Jump into next field in the tables by pressing the Enter Key" },
    { DoubleClickAutoSize, "Enable Auto Size of Table Columns by Double Click" },
    { LanguageKept, "The language file could not be read, so the language stays as it was: " },
};

// The list reaches the text table only through this file-private object, as in the other texts
// files.
const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
