/*
 * Shows each Dialogs request with Qt. All message boxes share one window title, and every save
 * dialog gives back an empty name when cancelled. The plain save dialog passes a throwaway type to
 * the typed one. Only the variant with a check box builds its own non-native QFileDialog, and it
 * writes selectedType and option back only when the user accepts.
 */
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
QString title() { return QStringLiteral("Cadrix"); }
} // namespace

void QtDialogs::error(QWidget* parent, const QString& text)
{
    QMessageBox::critical(parent, title(), text, QMessageBox::Ok);
}

void QtDialogs::warning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, title(), text, QMessageBox::Ok);
}

void QtDialogs::information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, title(), text, QMessageBox::Ok);
}

bool QtDialogs::questionYesNo(QWidget* parent, const QString& text)
{
    return QMessageBox::question(parent, title(), text, QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
}

Dialogs::Answer QtDialogs::questionYesNoCancel(QWidget* parent, const QString& text)
{
    switch (QMessageBox::question(
        parent, title(), text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Any result other than Yes or No counts as Cancel.
    default:
        return Answer::Cancel;
    }
}

QString QtDialogs::saveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // The type the user picks is thrown away here.
    QString type;
    return saveFileNameOfType(parent, caption, dir, filter, type);
}

QString QtDialogs::saveFileNameOfType(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter, QString& selectedType)
{
    // The caller asks its own overwrite question, so the dialog must not.
    return QFileDialog::getSaveFileName(
        parent, caption, dir, filter, &selectedType, QFileDialog::DontConfirmOverwrite);
}

QString QtDialogs::saveFileNameWithOption(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString& selectedType, const QString& optionCaption, bool& option)
{
    // The system's own dialog takes no extra control, so this one is Qt's.
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    // With an empty selectedType the dialog stays on its first file type.
    if (!selectedType.isEmpty())
        dialog.selectNameFilter(selectedType);
    // Picking another type changes the name's ending, as the system's dialog does.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& type) {
        // Only the first pattern's ending is taken: for "Drawings (*.dxf *.dwg)" it is ".dxf". A
        // type such as "All (*)" matches nothing, and the name is left alone.
        const QString ending = QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(type).captured(1);
        const QStringList names = dialog.selectedFiles();
        // No name typed: the dialog gives its folder, which keeps no ending.
        if (ending.isEmpty() || names.isEmpty() || QFileInfo(names.first()).isDir())
            return;
        // completeBaseName drops only the last ending, so "a.b.dwg" becomes "a.b.dxf".
        dialog.selectFile(QFileInfo(names.first()).completeBaseName() + ending);
    });
    // The dialog owns the box, so the box goes when the dialog leaves scope; its object name lets
    // it be found with findChild.
    auto* box = new QCheckBox(optionCaption, &dialog);
    box->setObjectName(QStringLiteral("CB_Option"));
    box->setChecked(option);
    // The box goes into a new last row spanning every column. If the layout is not a grid, the box
    // is placed in no layout.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(box, grid->rowCount(), 0, 1, -1);
    // On cancel, selectedType and option keep the values the caller passed in.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    selectedType = dialog.selectedNameFilter();
    option = box->isChecked();
    return dialog.selectedFiles().first();
}

QString QtDialogs::openFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}
