/*
 * Derives the program's subfolders from the program folder and resolves document paths. A document
 * listed in ProjectFolders::documentNames() uses the entry at the same index in Doc_Paths when
 * there is one; otherwise the path falls back to Project_Path.
 */
#include "app/AppState.h"

#include "projects/ProjectFolders.h"

#include <QDir>

void AppState::setProgramDir(const QString &dir)
{
    // For example, "/opt/cadrix/./" becomes "/opt/cadrix", so Projects_Dir is
    // "/opt/cadrix/PROJECTS".
    Program_Dir = QDir::cleanPath(dir);
    const QDir d(Program_Dir);
    Projects_Dir = d.filePath(QStringLiteral("PROJECTS"));
    Master_Dir = d.filePath(QStringLiteral("MASTER"));
    Language_Dir = d.filePath(QStringLiteral("LANGUAGE"));
}

QString AppState::docPath(const QString &fileName) const
{
    // An unknown name gives -1, and Doc_Paths may be shorter than the list; both cases fall back
    // to the project folder.
    const qsizetype i = ProjectFolders::documentNames().indexOf(fileName);
    if (i >= 0 && i < Doc_Paths.size())
        return Doc_Paths.at(i);
    return QDir(Project_Path).filePath(fileName);
}

QString AppState::parGenPath() const { return docPath(QStringLiteral("ParGen.xml")); }
QString AppState::loRaWANAccessPath() const { return docPath(QStringLiteral("LoRaWAN_SetAccess.xml")); }
QString AppState::bacnetSlavePath() const { return docPath(QStringLiteral("BACnet_Slave_SetAccess.xml")); }
QString AppState::bacnetMasterPath() const { return docPath(QStringLiteral("BACnet_Master_Access.xml")); }
