// cadrix-cli texts: the text table as a language file, the starting point
// of every translation.
#include "Cli.h"

#include "texts/LangTable.h"

int runTexts(const QStringList& args)
{
    // Zero or one operand. With none, only the English defaults are written.
    static const Cli::Syntax syntax {
        "usage: cadrix-cli texts [LANGFILE]\n",
        "Writes all 6400 texts (English, with LANGFILE laid over them) to standard output\n"
        "as a UTF-8 language file with CRLF line ends.\n",
        {},
        0,
        1,
    };
    QCommandLineParser parser;
    if (const auto done = Cli::parse(parser, syntax, args))
        return *done;
    const QStringList files = parser.positionalArguments();
    LangTable table;
    table.Load_Default_Texts();
    if (!files.isEmpty()) {
        QString error;
        if (!table.Load_Lang_File(files.first(), &error)) {
            Cli::err() << error << "\n";
            return Cli::Refused;
        }
    }
    // The text starts with the UTF-8 byte order mark and two comment lines, each ending in CRLF.
    QByteArray text("\xEF\xBB\xBF");
    text += "/#/ Cadrix language file. Translate the text between the two pilcrows of each line.\r\n";
    text += "/#/ Lines that do not start with STR are ignored; /#/ starts a comment.\r\n";
    const QString pilcrow(QChar(0x00B6));
    // One line per index from 0 to Count - 1. For example, index 0 gives "STR0 = ¶text¶" with the
    // text between two pilcrows.
    for (int n = 0; n < LangTable::Count; ++n)
        text += (QStringLiteral("STR%1 = ").arg(n) + pilcrow + table.text(n) + pilcrow).toUtf8() + "\r\n";
    // outBytes flushes out() first, so these bytes follow anything already written to standard
    // output.
    Cli::outBytes(text);
    return Cli::Ok;
}
