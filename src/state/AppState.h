#pragma once
#include "state/DeviceFacts.h"
#include "state/EdeLayout.h"
#include "texts/LangTable.h"

#include <QString>
#include <QStringList>

// The state shared by every window for the whole run: program folders, the
// open configuration and its document paths, the stored options, the text
// table and the row clipboard of the table editors.
struct AppState {
    QString Program_Dir;
    QString Projects_Dir;
    QString Master_Dir;
    QString Language_Dir;

    QString Project_Name;
    QString Project_Path; // empty: no configuration is open
    QStringList Doc_Paths; // one per DocumentNames::all(), in that order

    QString Device_IP = DeviceFacts::defaultAddressText();
    QString Language_Name = QStringLiteral("English");
    bool Enable_Internet = false;
    bool Enable_Update = false;
    bool Enable_Jump_Field_Tables = false;
    bool Double_Click_Auto_Size = false;
    EdeLayout Ede_Layout = EdeLayout::Device; // the file type last chosen for the EDE export
    QString Report_Folder; // where the last commissioning report went; empty: none yet
    bool Report_Html = false; // the last report was an HTML page, not a PDF

    int Update_Option_Index = 0;
    bool Update_Read_Back = true;

    LangTable Lang_Table;
    QStringList Row_Clipboard;

    // Sets Program_Dir and the three folders beside it.
    void setProgramDir(const QString& dir);
    // Makes the configuration folder `path` the open one: its name, its path
    // and every document path. An empty path closes the configuration.
    void openConfiguration(const QString& path);
    // Recomputes every document path from Project_Path.
    void Set_Files();
    bool isProjectOpen() const { return !Project_Path.isEmpty(); }
    const QString& text(int n) const { return Lang_Table.text(n); }

    // Document paths of the documents this model reads or writes.
    QString parGenPath() const;
    QString loRaWANAccessPath() const;
    QString bacnetSlavePath() const;
    QString bacnetMasterPath() const;
    QString docPath(const QString& fileName) const;
};
