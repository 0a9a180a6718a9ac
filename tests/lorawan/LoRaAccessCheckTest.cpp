// Which rule tables may be saved, and the exact wording of the first fault.
#include "lorawan/LoRaAccessCheck.h"

#include "texts/LangTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Rows = std::vector<const char*>;

// Rows as "Enable|StartByte|NumByte|OnChange|OnCMD|OnTimer|Time|FPort|Mnemonic"
// (uplink) and "Enable|StartByte|NumByte|FPort|Mnemonic" (downlink); the rows
// after them are left as a new table has them.
LoRaAccessRules makeRules(const Rows& uplink, const Rows& downlink)
{
    LoRaAccessRules rules = LoRaAccess::emptyRules(true);
    for (int r = 1; r <= int(uplink.size()); ++r)
        rules.uplink.setRow(r, QString::fromUtf8(uplink[size_t(r - 1)]).split(QLatin1Char('|')));
    for (int r = 1; r <= int(downlink.size()); ++r)
        rules.downlink.setRow(r, QString::fromUtf8(downlink[size_t(r - 1)]).split(QLatin1Char('|')));
    return rules;
}

struct CheckCase {
    const char* name;
    Rows uplink;
    Rows downlink;
    int payload;
    bool portShown;
    const char* message; // empty: the tables may be saved
};

class RulesCheck : public ::testing::TestWithParam<CheckCase> { };

TEST_P(RulesCheck, FirstFaultAndItsMessage)
{
    const CheckCase& c = GetParam();
    LangTable texts;
    texts.Load_Default_Texts();
    const auto failure = LoRaAccess::check(makeRules(c.uplink, c.downlink), c.payload, c.portShown);
    EXPECT_EQ(failure ? failure->message(texts).toStdString() : std::string(), std::string(c.message));
}

const char* const Ok = "";

INSTANTIATE_TEST_SUITE_P(Cases, RulesCheck,
    ::testing::Values(
        // A rule plus two bytes must fit the payload.
        CheckCase { "NumByteAtPayloadMinusTwo", { "Y|0|49|N|N|N|||" }, {}, 51, false, Ok },
        CheckCase { "NumByteAbovePayloadMinusTwo", { "Y|0|50|N|N|N|||" }, {}, 51, false,
            "Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and 49" },
        CheckCase { "PayloadNotSetRejectsEveryEnabledRule", { "Y|0|0|N|N|N|||" }, {}, 0, false,
            "Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and -2" },
        // The smallest stored payload size must not wrap round to a large limit.
        CheckCase { "LowestPayloadSizeRejectsBigRules", { "Y|0|5000|N|N|N|||" }, {}, INT_MIN, false,
            "Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and -2147483650" },
        CheckCase { "NumByteNotANumber", { "Y|0| 4|N|N|N|||" }, {}, 51, false,
            "Error row 1!! [LoraWAN Uplink] Number Byte must be between 0 and 49" },
        CheckCase { "StartByteLimits", { "Y|1536|1|N|N|N|||", "Y|1537|1|N|N|N|||" }, {}, 51, false,
            "Error row 2!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
        CheckCase { "StartByteNegative", { "Y|-1|1|N|N|N|||" }, {}, 51, false,
            "Error row 1!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
        // The time matters only for rules sent on a timer.
        CheckCase { "NoTimerNoTime", { "Y|0|1|N|N|N|||" }, {}, 51, false, Ok },
        CheckCase { "TimerBelowThirtySeconds", { "Y|0|1|N|N|Y|29||" }, {}, 51, false,
            "Error row 1!! [LoraWAN Uplink] Time (s) must be between 30 and 86400" },
        CheckCase { "TimerLimits", { "Y|0|1|N|N| Y |30||", "Y|0|1|N|N|Y|86400||", "Y|0|1|N|N|Y|86401||" }, {},
            51, false, "Error row 3!! [LoraWAN Uplink] Time (s) must be between 30 and 86400" },
        // Ports are checked only when their column is shown.
        CheckCase { "HiddenPortNotChecked", { "Y|0|1|N|N|N||0|" }, { "Y|0|1|0|" }, 51, false, Ok },
        CheckCase { "UplinkPortZero", { "Y|0|1|N|N|N||0|" }, {}, 51, true,
            "Error row 1!! [LoraWAN Uplink] FPort must be between 1 and 223" },
        CheckCase { "UplinkPort224", { "Y|0|1|N|N|N||223|", "Y|0|1|N|N|N||224|" }, {}, 51, true,
            "Error row 2!! [LoraWAN Uplink] FPort must be between 1 and 223" },
        CheckCase { "DownlinkPortZero", { "Y|0|1|N|N|N||1|" }, { "Y|0|1|223|", "Y|0|1|0|" }, 51, true,
            "Error row 2!! [LoraWAN Downlink] FPort must be between 1 and 223" },
        // Disabled rules are not checked: only a trimmed "Y" enables.
        CheckCase { "DisabledRulesSkipped", { "N|5000|999|N|N|Y|1||", " y |5000|||||||" }, { "|5000|999||" },
            51, true, Ok },
        CheckCase { "EnabledWithBlanks", { " Y |5000|1|N|N|N|||" }, {}, 51, false,
            "Error row 1!! [LoraWAN Uplink] Start Byte must be between 0 and 1536" },
        // The table ends at the first empty Start Byte; rows after it that
        // show only what an empty row shows pass.
        CheckCase { "EndOfTable", { "Y|0|1|N|N|N|||", "Y|10|1|N|N|N|||", "Y|  ||N|N|N| ||", "N||||||||" },
            { "Y||||", "N| | | | " }, 51, false, Ok },
        // A row without Start Byte that holds other values would be lost.
        CheckCase { "PartlyFilledAfterTheEnd", { "Y|0|1|N|N|N|||", "Y|  |999|N|N|N|||" }, {}, 51, false,
            "Error row 2!! [LoraWAN Uplink] Start Byte is empty but the row holds other values. Fill it or "
            "clear the row" },
        // Uplink first, then downlink.
        CheckCase { "UplinkBeforeDownlink", { "Y|0|1|N|N|N|||", "Y|0|60|N|N|N|||" }, { "Y|-5|1||" }, 51,
            false, "Error row 2!! [LoraWAN Uplink] Number Byte must be between 0 and 49" },
        CheckCase { "DownlinkStartByte", {}, { "Y|1537|1||" }, 51, false,
            "Error row 1!! [LoraWAN Downlink] Start Byte must be between 0 and 1536" },
        CheckCase { "DownlinkNumByte", {}, { "Y|0|49||", "Y|0|50||" }, 51, false,
            "Error row 2!! [LoraWAN Downlink] Number Byte must be between 0 and 49" }),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

} // namespace
