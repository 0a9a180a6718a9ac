// The payload check before a device update, with its own reading rules.
#include "lorawan/PayloadCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PayloadFixture : ::testing::Test {
    QTemporaryDir dir;
    QString parGen() const { return dir.filePath(QStringLiteral("ParGen.xml")); }
    QString rules() const { return dir.filePath(QStringLiteral("LoRaWAN_SetAccess.xml")); }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void writeParGen(const char* payload, const char* port = "Fixed") const
    {
        write(parGen(),
            QByteArray("<Par_Gen><LoRa_Payload_Size>") + payload + "</LoRa_Payload_Size><LoRa_FPort>" + port
                + "</LoRa_FPort></Par_Gen>");
    }
    void writeUplinkRow(const QByteArray& attributes) const
    {
        write(rules(),
            "<LoRaWAN_Set_Access><LoRaWAN_Uplink><row Enable=\"N\" NumByte=\"999\"/><row " + attributes
                + "/></LoRaWAN_Uplink><LoRaWAN_Downlink><row Enable=\"Y\" NumByte=\"999\"/>"
                  "</LoRaWAN_Downlink></LoRaWAN_Set_Access>");
    }
};

TEST_F(PayloadFixture, EnabledUplinkRulesMustFitThePayloadStoredNow)
{
    const struct {
        const char* payload;
        const char* row;
        bool fits;
    } cases[] = {
        { "51", "Enable=\"Y\" NumByte=\"49\"", true },
        { "51", "Enable=\"Y\" NumByte=\"50\"", false },
        // The data rate changed after the rules were saved.
        { "11", "Enable=\"Y\" NumByte=\"10\"", false },
        { "11", "Enable=\"Y\" NumByte=\"9\"", true },
        // Only exactly "Y" enables here.
        { "11", "Enable=\"y\" NumByte=\"10\"", true },
        { "11", "Enable=\" Y\" NumByte=\"10\"", true },
        { "11", "NumByte=\"10\"", true },
        // A missing or non-numeric number of bytes never fits.
        { "51", "Enable=\"Y\"", false },
        { "51", "Enable=\"Y\" NumByte=\"ten\"", false },
        { "51", "Enable=\"Y\" NumByte=\"-1\"", false },
        // A payload size that is not a number counts as 0.
        { "abc", "Enable=\"Y\" NumByte=\"0\"", false },
        // The smallest whole number does not wrap round when 2 is taken off.
        { "-2147483648", "Enable=\"Y\" NumByte=\"5000\"", false },
    };
    for (const auto& c : cases) {
        writeParGen(c.payload);
        writeUplinkRow(c.row);
        const PayloadCheckResult result = Check_Config_LoraWAN(parGen(), rules());
        EXPECT_EQ(result.fits(), c.fits) << c.payload << " " << c.row;
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    }
}

TEST_F(PayloadFixture, MissingDocumentsAndUnreadableOnes)
{
    // No rules: nothing to check, even without a parameter document.
    EXPECT_TRUE(Check_Config_LoraWAN(parGen(), rules()).fits());

    // No parameter document: payload 0, so any enabled rule fails.
    writeUplinkRow("Enable=\"Y\" NumByte=\"0\"");
    PayloadCheckResult result = Check_Config_LoraWAN(parGen(), rules());
    EXPECT_EQ(result.failure, Failure::of(30));
    EXPECT_TRUE(result.error.isEmpty());

    // The uplink section is required; the downlink one is not read here.
    writeParGen("51");
    write(rules(), "<LoRaWAN_Set_Access><LoRaWAN_Downlink/></LoRaWAN_Set_Access>");
    result = Check_Config_LoraWAN(parGen(), rules());
    EXPECT_FALSE(result.fits());
    EXPECT_TRUE(result.error.contains(QLatin1String("LoRaWAN_Uplink"))) << result.error.toStdString();
    write(rules(), "<LoRaWAN_Set_Access><LoRaWAN_Uplink/></LoRaWAN_Set_Access>");
    EXPECT_TRUE(Check_Config_LoraWAN(parGen(), rules()).fits());

    write(rules(), "<LoRaWAN_Set_Access><LoRaWAN_Uplink>");
    result = Check_Config_LoraWAN(parGen(), rules());
    EXPECT_FALSE(result.fits());
    EXPECT_TRUE(result.error.contains(rules()));

    write(parGen(), "<Par_Gen><LoRa_Payload_Size>51</Par_Gen>");
    result = Check_Config_LoraWAN(parGen(), rules());
    EXPECT_FALSE(result.fits());
    EXPECT_TRUE(result.error.contains(parGen()));
}

TEST_F(PayloadFixture, LimitsReadFromTheParameterDocument)
{
    const struct {
        const char* payload;
        const char* port;
        int size;
        bool fixed;
    } cases[] = {
        { "51", "Fixed", 51, true },
        { "242", " variable ", 242, false },
        { "", "VARIABLE", 0, false },
        { "5 1", "Variable port", 0, true },
    };
    for (const auto& c : cases) {
        writeParGen(c.payload, c.port);
        const LoRaLimits limits = readLoRaLimits(parGen());
        EXPECT_EQ(limits.MaxPayloadSize, c.size) << c.payload;
        EXPECT_EQ(limits.FPortFixed, c.fixed) << c.port;
    }
    write(parGen(), "<Par_Gen/>");
    EXPECT_EQ(readLoRaLimits(parGen()).MaxPayloadSize, 0);
    EXPECT_TRUE(readLoRaLimits(parGen()).FPortFixed);
}

} // namespace
