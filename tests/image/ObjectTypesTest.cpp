// The one table of object types, walked against every place that reads it:
// the object editor's lists and checks, the compiler's counts, the EDE export
// and import and the master checks. A type added to the table, or changed in
// it, shows here wherever one of them does not follow.
#include "bacnet/ObjectTypes.h"
#include "bacnet/BACnetSlaveDocument.h"
#include "bacnet/EdeExport.h"
#include "bacnet/EdeImport.h"
#include "bacnet/MasterAccessCheck.h"
#include "image/BankCompiler.h"
#include "image/BankLayout.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using ObjectTypes::Type;

BACnetObjectRow row(const Type& t, const char* bit, const QString& length)
{
    BACnetObjectRow r;
    r.Data_Type = QString::fromLatin1(t.stored);
    r.Eng_Unit = QStringLiteral("95");
    r.Position = QStringLiteral("10");
    r.Bit = QLatin1String(bit);
    r.Length = length;
    r.Mnemonic = QStringLiteral("Point");
    return r;
}

// The check's failure for one row of type t in table, or 0 when it passes.
int checkText(BACnetTable table, const BACnetObjectRow& r)
{
    BACnetSlaveDocument doc;
    doc.rows(table).append(r);
    const auto failure = BACnetSlave::check(doc, false);
    return failure ? failure->text : 0;
}

quint32 countIn(const QByteArray& bank1, int offset)
{
    quint32 n = 0;
    for (int i = 3; i >= 0; --i)
        n = (n << 8) | quint8(bank1.at(offset + i));
    return n;
}

} // namespace

TEST(ObjectTypes, EveryPlaceFollowsTheTable)
{
    QTemporaryDir dir;
    for (const Type& t : ObjectTypes::all()) {
        SCOPED_TRACE(t.stored);
        const QString stored = QString::fromLatin1(t.stored);

        // The editor's lists, and the Length a picked type fills in.
        EXPECT_EQ(ObjectTypes::offered(BACnetTable::Read).contains(stored), t.inRead);
        EXPECT_EQ(ObjectTypes::offered(BACnetTable::Write).contains(stored), t.inWrite);
        EXPECT_EQ(BACnetSlave::writeLengthFor(stored.toLower()),
            t.inWrite ? QString::number(t.defaultLength) : QString());

        // The checks: a binary type takes its bit, any other its length rule.
        for (const BACnetTable table : { BACnetTable::Read, BACnetTable::Write }) {
            const bool offered = table == BACnetTable::Read ? t.inRead : t.inWrite;
            const int lengthText = table == BACnetTable::Read ? t.readLengthText : t.writeLengthText;
            const int badBit = checkText(table, row(t, "8", QStringLiteral("1")));
            EXPECT_EQ(badBit != 0, t.binary && offered);
            if (lengthText != 0) {
                EXPECT_EQ(checkText(table, row(t, "0", QString::number(t.maxLength + 1))), lengthText);
                EXPECT_EQ(checkText(table, row(t, "0", QString::number(t.maxLength))), 0);
            }
        }

        // The compiler counts the object under its type, in any letter case.
        BACnetSlaveDocument doc;
        doc.read.append(row(t, "0", QStringLiteral("1")));
        doc.read.last().Data_Type = stored.toUpper();
        const QString path = QDir(dir.path()).filePath(QStringLiteral("objects.xml"));
        ASSERT_TRUE(BACnetSlave::save(path, doc).isEmpty());
        BankCompiler compiler;
        QString error;
        ASSERT_TRUE(compiler.Build_Bank_Images({ {}, {}, path }, &error)) << error.toStdString();
        for (const BankLayout::ObjectTypeCount& c : BankLayout::ObjectOrder)
            EXPECT_EQ(countIn(compiler.bank1(), c.countOffset), c.type == t.id ? 1u : 0u);

        // The EDE export numbers it by its BACnet code, and names the code after it.
        EXPECT_EQ(
            EdeExport::EDE_Object_Type(QStringLiteral(" ") + stored.toLower()), std::max(t.bacnetCode, 0));
        if (t.bacnetCode >= 0) {
            EdeExport::TBACnet_EDE_Obj o;
            o.ObjectType = QString::number(t.bacnetCode);
            EXPECT_TRUE(EdeExport::EDE23_ObjTypes_Bytes({ o }).contains(t.stored));
        }

        // The import and the master tables know it by its master name and code.
        if (t.bacnetCode >= 0) {
            EXPECT_EQ(
                EdeImport::objectTypeName(t.bacnetCode), QLatin1String(t.masterName ? t.masterName : ""));
        }
        if (t.masterName) {
            EXPECT_EQ(
                MasterAccess::objectTypeCode(QString::fromLatin1(t.masterName).toLower()), t.masterCode);
            EXPECT_EQ(MasterAccess::writableObjectType(t.masterCode), !t.onlyRead);
        }
    }
}

TEST(ObjectTypes, NamesAndCodesAreEachGivenOnce)
{
    QStringList stored;
    QStringList master;
    QList<int> codes;
    QList<int> masterCodes;
    for (const Type& t : ObjectTypes::all()) {
        stored.append(ObjectTypes::upperName(t));
        if (t.masterName)
            master.append(QString::fromLatin1(t.masterName).toUpper());
        if (t.bacnetCode >= 0)
            codes.append(t.bacnetCode);
        if (t.masterCode != 0)
            masterCodes.append(t.masterCode);
    }
    EXPECT_EQ(stored.removeDuplicates(), 0);
    EXPECT_EQ(master.removeDuplicates(), 0);
    EXPECT_EQ(QSet<int>(codes.begin(), codes.end()).size(), codes.size());
    EXPECT_EQ(QSet<int>(masterCodes.begin(), masterCodes.end()).size(), masterCodes.size());
}
