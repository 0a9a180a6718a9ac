#include "projects/ProjectFolders.h"

#include "projects/ProjectTexts.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ProjectFolders {

namespace {

// A name that would reach outside "PROJECTS" (a separator, "." or ".."), or
// a hidden folder that the open dialog would never list (a leading ".").
bool unusableFolderName(const QString& name)
{
    return name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\'));
}

} // namespace

int createConfiguration(const QString& projectsDir, const QString& name)
{
    if (name.isEmpty())
        return ProjectText::NameEmpty;
    if (unusableFolderName(name) || name.contains(QChar(0)))
        return ProjectText::NameNotValid;
    const QDir projects(projectsDir);
    const QString path = projects.filePath(name);
    const QFileInfo existing(path);
    if (existing.isDir())
        return ProjectText::FolderExists;
    // A file of that name leaves no room for the folder.
    if (existing.exists() || existing.isSymLink())
        return ProjectText::NameNotValid;
    if (!projects.mkdir(name))
        return ProjectText::NameNotValid;
    QDir(path).mkpath(QStringLiteral("bin"));
    return 0;
}

QStringList listConfigurations(const QString& projectsDir)
{
    QStringList names = QDir(projectsDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

int Search_Open_Conf(const QStringList& list, const QString& name)
{
    // The exact spelling wins over one that differs only in case.
    if (const qsizetype exact = list.indexOf(name); exact >= 0)
        return int(exact);
    // Only the letters a-z and A-Z are compared without regard to case.
    auto asciiLower = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ? QChar(c.unicode() + 32) : c;
    };
    for (int i = 0; i < list.size(); ++i) {
        const QString& entry = list.at(i);
        if (entry.size() != name.size())
            continue;
        bool same = true;
        for (qsizetype k = 0; k < entry.size() && same; ++k)
            same = asciiLower(entry.at(k)) == asciiLower(name.at(k));
        if (same)
            return i;
    }
    return -1;
}

} // namespace ProjectFolders
