// English wording of the BACnet master editor and its EDE import.
#include "texts/DefaultTexts.h"

namespace DefaultTexts {

// Pairs each text number with its English wording for the master editor.
std::span<const Entry> masterAccessTexts()
{
    // The function-local static array outlives the call, so the returned span stays valid. The
    // same wording appears under more than one number, for example "N" under 1308 and 1320, and
    // each number is looked up on its own. Wordings ending in a space, such as "Error in Read, row
    // ", are the front of a message and are followed by a row number.
    static const Entry entries[] = {
        {1308, "N"},
        {1309, "IP Address"},
        {1310, "Slave ID"},
        {1311, "Object Type"},
        {1312, "Instance"},
        {1313, "Property"},
        {1314, "NByte"},
        {1315, "Poll Time"},
        {1316, "Max Err"},
        {1317, "Position"},
        {1318, "Start Bit"},
        {1319, "Mnemonic"},
        {1320, "N"},
        {1321, "IP Address"},
        {1322, "Slave ID"},
        {1323, "Object Type"},
        {1325, "Instance"},
        {1326, "Property"},
        {1328, "NByte"},
        {1331, "Poll Time"},
        {1332, "Max Err"},
        {1334, "Start Bit"},
        {1335, "Mnemonic"},
        {1336, "Are you sure to delete the Row number "},
        {1337, "Error in Read, row "},
        {1346, "Error in Write, row "},
        {1357, "Select the BACnet Type in the "},
        {1358, "!! Data Type is not correct. Aspected Data Type is "},
        {1360, "Swap"},
        {1361, "Swap"},
        {1362, "En Dest"},
        {1363, "D Net"},
        {1364, "D Len"},
        {1365, "D Add"},
        {1366, "En Dest"},
        {1367, "D Net"},
        {1368, "D Len"},
        {1369, "D Add"},
        {1380, "Convertion"},
        {1390, "Enable"},
        {1391, "Enable"},
        {1394, "Float To Int"},
        {1395, "Molt. Factor"},
        {1397, "Molt. Factor"},
        {1413, "Error line "},
        {1414, "!! The Variable is only in read"},
        {1416, "Error!! IP Address is not correct"},
        {1417, "Error!! Slave ID must be between 0 and 254"},
    };
    return entries;
}

} // namespace DefaultTexts
