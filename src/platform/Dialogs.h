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
    // The same with one check box under the file types: optionCaption is
    // its caption; option says whether it is ticked when the dialog opens
    // and receives how the user left it. Dialogs without the box keep option.
    virtual QString saveFileNameWithOption(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString& selectedType, const QString& optionCaption, bool& option)
    {
        Q_UNUSED(optionCaption);
        Q_UNUSED(option);
        return saveFileNameOfType(parent, caption, dir, filter, selectedType);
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
    QString saveFileNameWithOption(QWidget* parent, const QString& caption, const QString& dir,
        const QString& filter, QString& selectedType, const QString& optionCaption, bool& option) override;
    QString openFileName(
        QWidget* parent, const QString& caption, const QString& dir, const QString& filter) override;
};
