/*
 * Words a Failure from the text table: an optional row prefix, the check's text with "%d" filled
 * in, then the appended text.
 */
#include "texts/Failure.h"

#include "texts/LangTable.h"

QString Failure::message(const LangTable& texts) const
{
    QString wording = texts.text(text);
    // Every "%d" is replaced, not only the first.
    if (!argument.isEmpty())
        wording.replace(QLatin1String("%d"), argument);
    const QString where = rowText == 0 ? QString() : texts.text(rowText) + QString::number(row);
    return where + wording + appended;
}
