/*
 * Builds a report Document for one configuration folder as an ordered list of blocks: headings,
 * subheadings, paragraphs, tables and a map marker. build loads the three project documents and
 * stops at the first load error. It reviews the objects against the rules, derives the EDE
 * objects, and then appends the sections in a fixed order through one Writer. Writer holds
 * references to the document's block list and to the language table, so each section lands after
 * the previous one. Bank files are compared with images compiled again from the same documents,
 * and masked hides secret values unless withKeys is set.
 */
#include "report/Report.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "bacnet/EngineeringUnits.h"
#include "bacnet/ObjectEditorTexts.h"
#include "bacnet/ObjectTypes.h"
#include "core/CellCommands.h"
#include "image/BankCompiler.h"
#include "image/BankFolder.h"
#include "image/DataMapTexts.h"
#include "lorawan/LoRaAccessDocument.h"
#include "lorawan/LoRaAccessTexts.h"
#include "parameters/ParGenDocument.h"
#include "parameters/ParameterGroups.h"
#include "report/ReportTexts.h"
#include "state/Identity.h"
#include "texts/LangTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Report {

namespace {

using Kind = Block::Kind;

// A fixed, zero-padded pattern with the date first and a 24-hour time, independent of the system
// locale.
QString timeText(const QDateTime& time) { return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Appends blocks to a Document in call order and looks up texts by number; it keeps references, so
// the Document and the table must outlive it.
class Writer {
public:
    Writer(Document& document, const LangTable& texts)
        : m_blocks(document.blocks)
        , m_texts(texts)
    {
    }

    QString text(int number) const { return m_texts.text(number); }
    // heading takes a text number, while subheading and paragraph take words that are already
    // worded.
    void heading(int number) { m_blocks.append({ Kind::Heading, text(number) }); }
    void subheading(const QString& words) { m_blocks.append({ Kind::Subheading, words }); }
    void paragraph(const QString& words) { m_blocks.append({ Kind::Paragraph, words }); }
    void map() { m_blocks.append({ Kind::Map, {} }); }
    // A table; one without rows says so in a line instead.
    void table(Table t)
    {
        // Only a table with a header is replaced by the NoRows line; a headerless table, such as
        // one from fields, is appended even when empty.
        if (t.rows.isEmpty() && !t.header.isEmpty())
            paragraph(text(ReportText::NoRows));
        else
            m_blocks.append({ Kind::Table, {}, std::move(t) });
    }
    // Captions with their values.
    void fields(const QList<QStringList>& rows) { table({ {}, rows, { 2, 3 }, { false, false } }); }

private:
    QList<Block>& m_blocks;
    const LangTable& m_texts;
};

QString address(const ParGenDocument& p)
{
    return QStringList { p.BACnet_IP1, p.BACnet_IP2, p.BACnet_IP3, p.BACnet_IP4 }.join(QLatin1Char('.'));
}

void titleBlock(Writer& w, const ParGenDocument& p, const QString& configuration, const QDateTime& now)
{
    using namespace ReportText;
    // Picks the IP or the serial set of BACnet fields for the device name and instance, so only
    // the active connection is reported.
    const bool ip = p.isBACnetIP();
    QList<QStringList> rows = {
        { w.text(Configuration), configuration },
        { w.text(Written), timeText(now) },
        { w.text(Program),
            QStringLiteral("%1 %2 (%3)")
                .arg(QLatin1String(Identity::SW_Code), QLatin1String(Identity::SW_Version),
                    QLatin1String(Identity::SW_Desc)) },
        { w.text(HostName), controlsAsBlanks(p.Eth_Conn_Device_Name) },
        { w.text(BACnetDeviceName), controlsAsBlanks(ip ? p.BACnet_NAME_STA : p.BACnet_Ser_NAME_STA) },
        { w.text(BACnetDeviceInstance), controlsAsBlanks(ip ? p.BACnet_DEV_IDE : p.BACnet_Ser_DEV_IDE) },
    };
    if (ip) {
        // With DHCP the address the document holds is not the one the device takes.
        rows.append({ w.text(BACnetIpAddress),
            controlsAsBlanks(address(p) + QLatin1Char(':') + p.BACnet_PORT)
                + (p.Eth_Conn_DHCP_Cable ? QStringLiteral(" (DHCP)") : QString()) });
    } else {
        // On a serial connection the MS/TP MAC address takes the place of the IP address row.
        rows.append({ w.text(MstpMacAddress), controlsAsBlanks(p.BACnet_Ser_ID) });
    }
    QString band = p.LoRa_RF_Band;
    // The sub-band is added only when the parameter editor would show it, e.g. band "US915" with
    // sub-band "2" gives "US915 / 2".
    if (ParGen::isShown(ParGen::ShownWhen::SubBand, p))
        band += QStringLiteral(" / ") + p.LoRa_Frequency_SubBand;
    rows.append({ w.text(LoRaWANBand), controlsAsBlanks(band) });
    rows.append({ w.text(Activation), controlsAsBlanks(p.LoRa_Activation_Method) });
    rows.append({ w.text(JoinEui), controlsAsBlanks(p.LoRa_JoinEUI) });
    // The device address row appears only under the same condition as in the editor,
    // ShownWhen::Abp.
    if (ParGen::isShown(ParGen::ShownWhen::Abp, p))
        rows.append({ w.text(DeviceAddress), controlsAsBlanks(p.LoRa_Device_Address) });
    w.fields(rows);
}

// Mirrors the parameter editor: the same groups, rows, captions and visibility rules, with secret
// rows masked unless withKeys is true.
void parameters(Writer& w, const ParGenDocument& p, const LangTable& texts, bool withKeys)
{
    w.heading(ReportText::ParametersSection);
    const std::span<const ParGen::EditorGroup> groups = ParGen::editorGroups();
    // Counts with an index because groupHeading needs the group's position.
    for (int position = 0; position < int(groups.size()); ++position) {
        const ParGen::EditorGroup& group = groups[size_t(position)];
        if (!ParGen::isShown(group.shown, p))
            continue;
        w.subheading(ParGen::groupHeading(position, texts));
        QList<QStringList> rows;
        for (const ParGen::EditorRow& row : group.rows) {
            if (!ParGen::isShown(row.shown, p))
                continue;
            const QString value = ParGen::displayValue(p, row, texts);
            // Only rows marked secret are masked; everything else prints as displayValue renders
            // it.
            rows.append({ w.text(row.caption), row.secret && !withKeys ? masked(value) : value });
        }
        // A shown group whose rows are all hidden still gets its subheading and an empty
        // headerless table.
        w.fields(rows);
    }
    // States whether the keys above are whole or masked.
    w.paragraph(w.text(withKeys ? ReportText::KeysWhole : ReportText::KeysMasked));
}

// The rows of a rules table that count, each cell on one line.
void ruleTable(Writer& w, const TableData& table, bool uplink)
{
    using namespace LoRaAccess;
    using namespace LoRaAccessText;
    Table t;
    if (uplink) {
        t.header = { w.text(UplinkNumberHeader), w.text(UplinkEnableHeader), w.text(UplinkStartByteHeader),
            w.text(UplinkNumByteHeader), w.text(ReportText::TriggersHeader), w.text(UplinkTimeHeader),
            w.text(UplinkFPortHeader), w.text(UplinkMnemonicHeader) };
        // The uplink table folds the three Y/N trigger columns into one wide Triggers column.
        t.widths = { 3, 4, 5, 5, 14, 5, 4, 14 };
        t.numeric = { true, false, true, true, false, true, true, false };
    } else {
        t.header = { w.text(DownlinkNumberHeader), w.text(DownlinkEnableHeader),
            w.text(DownlinkStartByteHeader), w.text(DownlinkNumByteHeader), w.text(DownlinkFPortHeader),
            w.text(DownlinkMnemonicHeader) };
        t.widths = { 3, 4, 5, 5, 4, 14 };
        t.numeric = { true, false, true, true, true, false };
    }
    // Each cell is trimmed and has its control characters blanked, so that it stays on one line.
    const auto cell = [&table](int r, int c) { return controlsAsBlanks(table.cell(r, c).trimmed()); };
    const int end = endOfTable(table);
    t.rows.reserve(end);
    // Rows run from 1 to endOfTable inclusive, and the rule number printed is that row index.
    for (int r = 1; r <= end; ++r) {
        if (uplink) {
            QStringList triggers;
            for (const auto& [column, header] :
                { std::pair { Up_OnChange, UplinkOnChangeHeader }, std::pair { Up_OnCMD, UplinkOnCmdHeader },
                    std::pair { Up_OnTimer, UplinkOnTimerHeader } }) {
                // "y" and "Y" both count as on; any other text counts as off. OnChange "Y", OnCMD
                // "" and OnTimer "y" list two triggers, joined by ", ".
                if (cell(r, column).toUpper() == QLatin1String("Y"))
                    triggers.append(w.text(header));
            }
            t.rows.append({ QString::number(r), cell(r, Up_Enable), cell(r, Up_StartByte),
                cell(r, Up_NumByte), triggers.join(QStringLiteral(", ")), cell(r, Up_Time), cell(r, Up_FPort),
                cell(r, Up_Mnemonic) });
        } else {
            t.rows.append({ QString::number(r), cell(r, Down_Enable), cell(r, Down_StartByte),
                cell(r, Down_NumByte), cell(r, Down_FPort), cell(r, Down_Mnemonic) });
        }
    }
    w.table(std::move(t));
}

const ObjectTypes::Type* typeOf(const QString& stored)
{
    // Trims and upper-cases first, so " analog_input" and "ANALOG_INPUT" find the same type;
    // typeName treats a null result as no type.
    return ObjectTypes::byUpperName(stored.trimmed().toUpper());
}

// The type as the table of types names it; a text that names no type as typed.
QString typeName(const ObjectTypes::Type* type, const QString& stored)
{
    return type ? QString::fromLatin1(type->stored) : controlsAsBlanks(stored.trimmed());
}

QString unitText(const QString& stored)
{
    bool ok = false;
    // A number becomes "code description", e.g. " 62 " gives "62 " followed by Desc_Unit(62). Text
    // that is not a number, an empty one included, is kept as stored with only its controls
    // blanked.
    const int code = stored.trimmed().toInt(&ok);
    if (!ok)
        return controlsAsBlanks(stored);
    return QString::number(code) + QLatin1Char(' ') + EngineeringUnits::Desc_Unit(code);
}

// Pairs object row i with EDE line firstEde + i, so ede must hold at least firstEde + rows.size()
// entries.
void objectTable(Writer& w, const QList<BACnetObjectRow>& rows, const QList<EdeExport::TBACnet_EDE_Obj>& ede,
    qsizetype firstEde, bool readTable, int nameLimit)
{
    using namespace ObjectEditorText;
    Table t;
    t.header = { w.text(readTable ? ReadNumberHeader : WriteNumberHeader),
        w.text(readTable ? ReadDataTypeHeader : WriteDataTypeHeader), w.text(ReportText::InstanceHeader),
        w.text(readTable ? ReadMnemonicHeader : WriteMnemonicHeader),
        w.text(readTable ? ReadEngUnitHeader : WriteEngUnitHeader),
        w.text(readTable ? ReadPositionHeader : WritePositionHeader),
        w.text(readTable ? ReadStartBitHeader : WriteStartBitHeader),
        w.text(readTable ? ReadLengthHeader : WriteLengthHeader) };
    // Names of 32 characters take room from the type and the unit.
    t.widths = { 3, 12, 7, nameLimit > DeviceFacts::NameLength ? 23 : 15, 13, 6, 5, 6 };
    t.numeric = { true, false, true, false, false, true, true, true };
    t.rows.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const BACnetObjectRow& row = rows.at(i);
        // Instance and name come from the EDE line rather than the row, so they read as the export
        // writes them.
        const EdeExport::TBACnet_EDE_Obj& line = ede.at(firstEde + i);
        // Only a binary object takes a bit; the others keep a 0 there that means nothing.
        const ObjectTypes::Type* type = typeOf(row.Data_Type);
        // An unrecognised type also shows its bit, because it cannot be told apart from a binary
        // one.
        const bool bitShown = !type || type->binary;
        t.rows.append({ QString::number(i + 1), typeName(type, row.Data_Type), line.ObjectInstance,
            controlsAsBlanks(line.ObjectName), unitText(row.Eng_Unit),
            controlsAsBlanks(row.Position.trimmed()),
            bitShown ? controlsAsBlanks(row.Bit.trimmed()) : QString(),
            controlsAsBlanks(row.Length.trimmed()) });
    }
    w.table(std::move(t));
}

// The unused offsets as runs ("0-3, 7, 9-12"); used[i] is offset base + i.
QString unusedRuns(const std::vector<bool>& used, qint64 base)
{
    // Example: used = {T, T, F, F, T, F} with base 8 gives "10-11, 13"; an empty vector gives an
    // empty text.
    QStringList parts;
    for (qint64 i = 0; i < qint64(used.size()); ++i) {
        if (used[size_t(i)])
            continue;
        qint64 last = i;
        // Extends the run over every following unused offset.
        while (last + 1 < qint64(used.size()) && !used[size_t(last + 1)])
            ++last;
        parts.append(
            last == i ? QString::number(base + i) : QStringLiteral("%1-%2").arg(base + i).arg(base + last));
        // Jumps past the run, and the loop's ++i then moves to the used byte after it.
        i = last;
    }
    return parts.join(QStringLiteral(", "));
}

// For each enabled rule, the objects inside its bytes: uplinks send from the
// write area, downlinks fill the read area.
void messageLayouts(Writer& w, const DataReview::Result& review)
{
    using DataReview::Table;
    using namespace ObjectEditorText;
    w.heading(ReportText::MessageLayoutsSection);
    w.paragraph(w.text(ReportText::MessageLayoutsNote));
    for (const DataReview::AreaRule& rule : review.rules) {
        const bool uplink = rule.place.table == Table::Uplink;
        const Table area = uplink ? Table::Write : Table::Read;
        // The rule's bytes as it states them; beyond the area (a finding of
        // the review) there is nothing to lay out.
        const qint64 first = rule.startByte;
        // A negative byte count counts as zero, so end never lies before first.
        const qint64 end = first + std::max(rule.numBytes, 0);
        // Clamped to the area, and to never below from, so the vector size below is never
        // negative. A rule at startByte -3 with 5 bytes gives first -3, end 2, from 0 and to 2.
        const qint64 from = std::clamp<qint64>(first, 0, BACnetSlave::AreaSize);
        const qint64 to = std::clamp<qint64>(end, from, BACnetSlave::AreaSize);
        w.subheading(w.text(uplink ? ReportText::UplinkRule : ReportText::DownlinkRule)
            + QString::number(rule.place.row)
            + (rule.name.trimmed().isEmpty() ? QString()
                                             : QStringLiteral(": ") + controlsAsBlanks(rule.name.trimmed())));
        // Index b - from stands for area byte b.
        std::vector<bool> used(size_t(to - from), false);
        Report::Table t;
        t.header = { w.text(ReportText::OffsetHeader), w.text(uplink ? WriteLengthHeader : ReadLengthHeader),
            w.text(uplink ? WriteStartBitHeader : ReadStartBitHeader),
            w.text(uplink ? WriteDataTypeHeader : ReadDataTypeHeader),
            w.text(uplink ? WriteMnemonicHeader : ReadMnemonicHeader),
            w.text(uplink ? WriteNumberHeader : ReadNumberHeader) };
        t.widths = { 4, 4, 4, 14, 22, 4 };
        t.numeric = { true, true, true, false, false, true };
        for (const DataReview::AreaObject& o : review.objects) {
            if (o.place.table != area || !o.placed)
                continue;
            const qint64 oFirst = o.position;
            // A length of 0 or less still occupies one byte, so the object still appears in a rule
            // that covers its position.
            const qint64 oEnd = oFirst + std::max(o.length, 1);
            const qint64 lo = std::max(oFirst, from);
            const qint64 hi = std::min(oEnd, to);
            // Objects that share no byte with the clamped rule bytes are left out.
            if (lo >= hi)
                continue;
            for (qint64 b = lo; b < hi; ++b)
                used[size_t(b - from)] = true;
            const bool inside = oFirst >= first && oEnd <= end;
            // The offset is counted from the rule's stated start and is negative for an object
            // that begins before it. Binary objects show a bit and no length; others show a length
            // and no bit.
            t.rows.append({ QString::number(oFirst - first), o.binary ? QString() : QString::number(o.length),
                o.binary ? QString::number(o.bit) : QString(), typeName(typeOf(o.type), o.type),
                controlsAsBlanks(o.name.left(review.nameLimit))
                    + (inside ? QString() : w.text(ReportText::PartlyOutside)),
                QString::number(o.place.row) });
        }
        // The base turns a vector index into an offset from the rule start; in the example above
        // (first -3, from 0) it is 3.
        const QString unused = unusedRuns(used, from - first);
        // The payload length uses the stated byte count and not the clamped one, and the byte
        // range is left blank for a rule without bytes.
        w.fields({ { w.text(ReportText::BytesOfArea),
                       end > first ? QStringLiteral("%1-%2").arg(first).arg(end - 1) : QString() },
            { w.text(ReportText::PayloadLength), QString::number(end - first) },
            { w.text(ReportText::UnusedBytes),
                unused.isEmpty() ? w.text(ReportText::NoUnusedBytes) : unused } });
        // A rule without objects gets its own sentence instead of the generic NoRows line that
        // w.table would write.
        if (t.rows.isEmpty())
            w.paragraph(w.text(ReportText::NoObjectsInRule));
        else
            w.table(std::move(t));
    }
}

void dataAreas(Writer& w, const DataReview::Result& review, const LangTable& texts)
{
    w.heading(ReportText::DataAreasSection);
    // The map block sits between the section heading and the findings.
    w.map();
    w.subheading(w.text(DataMapText::Findings));
    if (review.findings.isEmpty()) {
        w.paragraph(w.text(DataMapText::NoFindings));
        return;
    }
    QList<QStringList> rows;
    for (const DataReview::Finding& f : review.findings)
        rows.append({ f.wording(texts) });
    // One text column without a header, one finding per row; an empty list has already returned
    // above.
    w.table({ {}, rows, { 1 }, { false } });
}

void banks(Writer& w, const QString& projectPath, const BankImage::Documents& documents)
{
    using namespace ReportText;
    w.heading(BankFilesSection);
    BankCompiler compiler;
    QString error;
    // Compiles fresh images from the same documents that the report reads; on failure error holds
    // the reason.
    const bool compiled = compiler.Build_Bank_Images(documents, &error);
    Table t;
    t.header = { w.text(FileHeader), w.text(SizeHeader), w.text(Sha256Header), w.text(TimeHeader),
        w.text(StatusHeader) };
    t.widths = { 5, 4, 29, 9, 9 };
    t.numeric = { false, true, false, false, false };
    for (const BankFile& f : bankFiles(projectPath, compiler.bank1(), compiler.bank2())) {
        const bool there = f.status != BankStatus::Missing;
        t.rows.append({ f.name, there ? QString::number(f.size) : QString(), QString::fromLatin1(f.sha256),
            there ? timeText(f.modified) : QString(), w.text(Statuses[int(f.status)]) });
    }
    w.table(std::move(t));
    if (!compiled)
        w.paragraph(w.text(NotCompiled) + error);
}

} // namespace

QString masked(const QString& key)
{
    // An empty key stays empty, so a key that was never set does not look like a set one.
    if (key.isEmpty())
        return key;
    // Four bullet characters, plus the last four characters only when the key is longer than four:
    // "0123456789ABCDEF" gives bullets followed by "CDEF", and "ABCD" gives the bullets alone.
    return QStringLiteral("\u2022\u2022\u2022\u2022") + (key.size() > 4 ? key.right(4) : QString());
}

QList<BankFile> bankFiles(const QString& projectPath, const QByteArray& bank1, const QByteArray& bank2)
{
    QList<BankFile> files;
    for (const auto& [path, image] : { std::pair { BankImage::bank1Path(projectPath), &bank1 },
             std::pair { BankImage::bank2Path(projectPath), &bank2 } }) {
        BankFile f;
        f.name = QFileInfo(path).fileName();
        QFile file(path);
        // A file that cannot be opened keeps BankFile's default values and is still listed.
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            f.size = bytes.size();
            f.sha256 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            f.modified = QFileInfo(path).lastModified();
            // Images that cannot be compiled now match no file.
            f.status = !image->isEmpty() && bytes == *image ? BankStatus::UpToDate
                                                            : BankStatus::OlderThanDocuments;
        }
        files.append(f);
    }
    return files;
}

Built build(const QString& projectPath, const LangTable& texts, const QDateTime& now, bool withKeys)
{
    Built built;
    const BankImage::Documents documents = BankImage::Documents::inProject(projectPath);
    const ParGenLoad parGen = ParGen::load(documents.parGen);
    const Loaded<LoRaAccessRules> rules = LoRaAccess::load(documents.loRaWANAccess);
    const Loaded<BACnetSlaveDocument> objects = BACnetSlave::load(documents.bacnetSlave);
    // Half a document must not pass for the configuration.
    for (const QString& error : { parGen.error, rules.error, objects.error }) {
        if (!error.isEmpty()) {
            built.error = error;
            return built;
        }
    }
    Document& d = built.document;
    d.title = texts.text(ReportText::Title);
    // The last path component, e.g. "PROJECTS/Plant" gives "Plant".
    d.configuration = QDir(projectPath).dirName();
    // The review also supplies nameLimit, which sets the name column width in objectTable and the
    // name cut in messageLayouts.
    d.review = DataReview::review(objects.document, rules.document, parGen.longObjectNames());
    const ParGenDocument& p = parGen.document;
    // objectTable reads this list with the read objects from index 0 and the write objects after
    // them.
    const QList<EdeExport::TBACnet_EDE_Obj> ede
        = EdeExport::EDE_Objects(objects.document, EdeExport::EDE_Device(parGen));

    // The calls below write the sections in the order they appear in the report.
    Writer w(d, texts);
    titleBlock(w, p, d.configuration, now);
    parameters(w, p, texts, withKeys);
    w.heading(ReportText::UplinkRulesSection);
    ruleTable(w, rules.document.uplink, true);
    w.heading(ReportText::DownlinkRulesSection);
    ruleTable(w, rules.document.downlink, false);
    w.heading(ReportText::ReadObjectsSection);
    objectTable(w, objects.document.read, ede, 0, true, d.review.nameLimit);
    w.heading(ReportText::WriteObjectsSection);
    // The write objects' EDE lines start after all read objects, hence the read count as offset.
    objectTable(w, objects.document.write, ede, objects.document.read.size(), false, d.review.nameLimit);
    messageLayouts(w, d.review);
    dataAreas(w, d.review, texts);
    banks(w, projectPath, documents);
    return built;
}

} // namespace Report
