#pragma once
#include <QString>

class QWidget;

// Every message box and file dialog of the program goes through here, so
// tests can record the messages and script the answers.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &text) = 0;
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual bool questionYesNo(QWidget *parent, const QString &text) = 0;
    virtual Answer questionYesNoCancel(QWidget *parent, const QString &text) = 0;
    // Empty result: the user cancelled. filter may list several file types
    // (";;" between them); selectedFilter, when given, names the type the
    // dialog opens on and receives the one the user chose.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter, QString *selectedFilter = nullptr) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                                 const QString &filter) = 0;
};

class QtDialogs : public Dialogs {
public:
    void error(QWidget *parent, const QString &text) override;
    void warning(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &text) override;
    bool questionYesNo(QWidget *parent, const QString &text) override;
    Answer questionYesNoCancel(QWidget *parent, const QString &text) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter, QString *selectedFilter = nullptr) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &dir,
                         const QString &filter) override;
};
