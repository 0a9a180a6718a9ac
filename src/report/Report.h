#pragma once
#include "image/DataReview.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class LangTable;

// The commissioning report: what the integrator of the building and the
// operator of the LoRaWAN network need from a configuration, read from its
// documents in the words of the chosen language. The document model is laid
// out once here; the PDF and the HTML page are drawn from it alike.
namespace Report {

// A table of text cells. Without a header it is a list of captions and values.
struct Table {
    QStringList header;
    QList<QStringList> rows;
    QList<int> widths; // each column's share of the width, relative to the others
    QList<bool> numeric; // columns of numbers, aligned right
};

struct Block {
    enum class Kind {
        Heading, // a section
        Subheading, // a part of a section, such as one rule's message layout
        Paragraph,
        Table,
        Map, // the picture of both data areas, drawn from Document::review
    };
    Kind kind;
    QString text; // headings and paragraphs
    Table table = {};
};

struct Document {
    QString title;
    QString configuration; // the configuration's name
    QList<Block> blocks; // in reading order, the title block first
    DataReview::Result review; // for the map
};

// What a bank file in bin/ is beside the images the documents compile to now.
enum class BankStatus { UpToDate, OlderThanDocuments, Missing };

struct BankFile {
    QString name; // "bank1.bin"
    BankStatus status = BankStatus::Missing;
    qint64 size = 0;
    QByteArray sha256; // hexadecimal, lower case
    QDateTime modified;
};

// The two bank files of the project folder against the images compiled now
// (empty images: the documents do not compile).
QList<BankFile> bankFiles(const QString& projectPath, const QByteArray& bank1, const QByteArray& bank2);

// A key as the report shows it unless asked for it whole: its last four
// characters behind four dots. Keys of four characters or fewer show nothing.
QString masked(const QString& key);

struct Built {
    Document document;
    QString error; // a document that cannot be read, as its reader words it; nothing is built then
};

// Reads the three documents of the project folder and lays the report out.
// withKeys: the AppKey and the session keys whole instead of masked.
Built build(const QString& projectPath, const LangTable& texts, const QDateTime& now, bool withKeys);

} // namespace Report
