#pragma once
#include <QString>
#include <QStringList>

// Configuration folders under "PROJECTS": making, listing and finding them.
namespace ProjectFolders {

// Creates the configuration folder `name` (and its "bin" folder) under
// projectsDir. Returns 0 on success, else the number of the error text
// (ProjectTexts.h): NameEmpty, FolderExists, or NameNotValid when the folder
// cannot be made (a file has the name), the name starts with "." or the name
// would leave "PROJECTS".
int createConfiguration(const QString& projectsDir, const QString& name);

// Configuration folders in projectsDir, without hidden folders, "." and "..",
// sorted by name ignoring letter case (names differing only in case in a fixed
// order), so every system lists them alike.
QStringList listConfigurations(const QString& projectsDir);

// Index of name in list: the exact spelling first, else the first entry that
// matches comparing letters without regard to case, or -1.
int Search_Open_Conf(const QStringList& list, const QString& name);

} // namespace ProjectFolders
