/*
 * Works out the program's folder paths and the document paths of the open configuration.
 * openConfiguration sets the path and name, then calls Set_Files so that Doc_Paths follows
 * Project_Path. docPath finds a name by its index in DocumentNames::all(), and the four path
 * getters go through it.
 */
#include "state/AppState.h"

#include "state/DocumentNames.h"

#include <QDir>

void AppState::setProgramDir(const QString& dir)
{
    Program_Dir = QDir::cleanPath(dir);
    const QDir d(Program_Dir);
    // The three folders sit directly inside the cleaned program folder: "/opt/app/" becomes
    // "/opt/app", so Projects_Dir is "/opt/app/PROJECTS".
    Projects_Dir = d.filePath(QStringLiteral("PROJECTS"));
    Master_Dir = d.filePath(QStringLiteral("MASTER"));
    Language_Dir = d.filePath(QStringLiteral("LANGUAGE"));
}

void AppState::openConfiguration(const QString& path)
{
    Project_Path = path;
    // dirName is the last part of the path: "/p/Plant1" gives "Plant1".
    Project_Name = path.isEmpty() ? QString() : QDir(path).dirName();
    Set_Files();
}

void AppState::Set_Files()
{
    Doc_Paths.clear();
    const QDir dir(Project_Path);
    for (const QString& name : DocumentNames::all())
        Doc_Paths.append(Project_Path.isEmpty() ? QString() : dir.filePath(name));
}

QString AppState::docPath(const QString& fileName) const
{
    const qsizetype i = DocumentNames::all().indexOf(fileName);
    // A name outside the list, or a list Set_Files has not filled yet, falls back to joining the
    // name to Project_Path.
    if (i >= 0 && i < Doc_Paths.size())
        return Doc_Paths.at(i);
    return QDir(Project_Path).filePath(fileName);
}

QString AppState::parGenPath() const { return docPath(QString::fromLatin1(DocumentNames::ParGen)); }
QString AppState::loRaWANAccessPath() const
{
    return docPath(QString::fromLatin1(DocumentNames::LoRaWANAccess));
}
QString AppState::bacnetSlavePath() const { return docPath(QString::fromLatin1(DocumentNames::BACnetSlave)); }
QString AppState::bacnetMasterPath() const
{
    return docPath(QString::fromLatin1(DocumentNames::BACnetMaster));
}
