// English wording of the options dialog.
#include "texts/OptionsTexts.h"

#include "texts/DefaultTexts.h"

namespace DefaultTexts {

namespace {

const Entry entries[] = {
    { OptionsText::WindowTitle, "Software Options" },
    { OptionsText::Heading, "Software Options" },
    { OptionsText::LanguageTab, "Language" },
    { OptionsText::ConnectionTab, "Connection Options" },
    { OptionsText::SelectedLanguage, "Selected Language : " },
    { OptionsText::Page, "Page " },
    { OptionsText::PageOf, " / " },
    { OptionsText::Previous, "Previous" },
    { OptionsText::Next, "Next" },
    { OptionsText::EnableInternet, "Enable Internet Connection" },
    { OptionsText::CheckUpdateAtStart, "Check Software Update at Start of Program" },
    { OptionsText::CheckUpdate, "Check Available Update" },
    { OptionsText::Ok, "OK" },
    { OptionsText::Cancel, "Cancel" },
    { OptionsText::NewVersionAvailable, "New Version Available. Click Here for more Details" },
    { OptionsText::NoUpdate, "No Update Available" },
    { OptionsText::ChangeLanguageFrom, "Do you want to change the Language from " },
    { OptionsText::ChangeLanguageTo, " to " },
    { OptionsText::ChangeLanguageEnd, "?" },
    { OptionsText::SoftwareTab, "Software Settings" },
    { OptionsText::EnterJumps, "Jump into next field in the tables by pressing the Enter Key" },
    { OptionsText::DoubleClickAutoSize, "Enable Auto Size of Table Columns by Double Click" },
    { OptionsText::LanguageKept, "The language file could not be read, so the language stays as it was: " },
};

const Registration registration(entries);

} // namespace

} // namespace DefaultTexts
