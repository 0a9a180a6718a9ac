#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// Every message box and file dialog of the program goes through here, so
// tests can record the messages and script the answers.
class Dialogs {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Dialogs() = default;
    virtual void error(QWidget* parent, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& text) = 0;
    virtual void information(QWidget* parent, const QString& text) = 0;
    virtual bool questionYesNo(QWidget* parent, const QString& text) = 0;
    virtual Answer questionYesNoCancel(QWidget* parent, const QString& text) = 0;
    // Empty result: the user cancelled.
    virtual QString saveFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
        = 0;
    // The same with several file types in filter (";;" between them):
    // selectedType names the type the dialog opens on and receives the one
    // the user chose. Dialogs without types keep selectedType as it is.
    virtual QString saveFileNameOfType(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString& selectedType)
    {
        Q_UNUSED(selectedType);
        return saveFileName(parent, caption, dir, filter);
    }
    virtual QString openFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
        = 0;
};

class QtDialogs : public Dialogs {
public:
    void error(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    void information(QWidget* parent, const QString& text) override;
    bool questionYesNo(QWidget* parent, const QString& text) override;
    Answer questionYesNoCancel(QWidget* parent, const QString& text) override;
    QString saveFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileNameOfType(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString& selectedType) override;
    QString openFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
};
