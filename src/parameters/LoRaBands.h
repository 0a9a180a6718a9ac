#pragma once
#include <QString>
#include <QStringList>

#include <span>

// The fixed LoRaWAN lists of the parameter editor. Their item texts are stored
// verbatim in the parameter document and recognised by the image compiler, so
// they are never translated and their spacing (spaces and tabs) must not change.
namespace LoRaBands {

struct DataRate {
    const char* text; // list item, exactly as stored
    int maxPayload; // largest application payload in bytes
};

struct Band {
    const char* name;
    std::span<const DataRate> dataRates;
};

// The seven regional bands in list order; position 0 is the default.
std::span<const Band> bands();
QStringList bandNames();

// Position of a band name in the band list (exact compare), -1 when none.
int bandPosition(const QString& bandText);

// The data-rate items of a band, in list order; empty for an unknown band.
QStringList dataRateItems(const QString& bandText);

// Maximum payload for a band and one of that band's own data-rate items,
// compared exactly; 0 when either is unknown. Always 0..242.
int Find_Max_PayLoad(const QString& bandText, const QString& dataRateText);

// The sub-band only means something for AU915, US915 and US915-Hybrid.
bool subBandShown(int bandPosition);

// Activation positions: 0 = ABP, 1 = OTAA.
constexpr int ActivationABP = 0;
constexpr int ActivationOTAA = 1;
// Position of an activation method in its list (exact compare), -1 when none.
int activationPosition(const QString& methodText);
// Device address and both session keys belong to ABP.
inline bool abpFieldsShown(int activationPosition) { return activationPosition == ActivationABP; }
// The application key belongs to OTAA.
inline bool applicationKeyShown(int activationPosition) { return activationPosition == ActivationOTAA; }

// The other fixed lists; the first item of each is the default.
QStringList networkTypes();
QStringList transmissionTypes();
QStringList activationMethods();
QStringList portFields();
QStringList subBands();

// The band and data rate of a new configuration.
inline constexpr const char* DefaultBand = "AS923";
inline constexpr int DefaultDataRatePosition = 6;

} // namespace LoRaBands
