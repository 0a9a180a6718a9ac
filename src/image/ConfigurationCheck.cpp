#include "image/ConfigurationCheck.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "core/ReadFile.h"
#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenCheck.h"
#include "parameters/ParGenDocument.h"
#include "state/AppState.h"
#include "texts/Failure.h"

#include <QFileInfo>

namespace {

// The message of a failure, or an empty text when the check passed.
QString wording(const std::optional<Failure>& failure, const LangTable& texts)
{
    return failure ? failure->message(texts) : QString();
}

QString checkParGen(const AppState& state, const LangTable& texts)
{
    const ParGenLoad load = ParGen::load(state.parGenPath());
    if (!load.ok())
        return load.error;
    return wording(ParGen::checkStored(load), texts);
}

QString checkLoRaAccess(const AppState& state, const LangTable& texts)
{
    const LoRaAccess::Opening opening
        = LoRaAccess::openForEditing(state.parGenPath(), state.loRaWANAccessPath());
    if (!opening.limits.error.isEmpty())
        return opening.limits.error;
    if (!opening.rules.ok())
        return opening.rules.error;
    // The editor would open without these rules and drop them on its next save.
    if (const QString warning = opening.notLoadedWarning(texts); !warning.isEmpty())
        return warning;
    const LoRaLimits& limits = opening.limits;
    return wording(
        LoRaAccess::check(opening.rules.document, limits.MaxPayloadSize, !limits.FPortFixed), texts);
}

QString checkBACnetSlave(const AppState& state, const LangTable& texts)
{
    const BACnetSlave::Opening opening
        = BACnetSlave::openForEditing(state.parGenPath(), state.bacnetSlavePath());
    if (!opening.objects.ok())
        return opening.objects.error;
    // Rows beyond the tables' capacity also exceed the total and fail there.
    return wording(BACnetSlave::check(opening.objects.document, opening.descLength), texts);
}

} // namespace

namespace ConfigurationCheck {

std::vector<Result> run(const AppState& state, const LangTable& texts)
{
    const struct {
        QString path;
        QString (*check)(const AppState&, const LangTable&);
    } documents[] = {
        { state.parGenPath(), checkParGen },
        { state.loRaWANAccessPath(), checkLoRaAccess },
        { state.bacnetSlavePath(), checkBACnetSlave },
    };
    std::vector<Result> results;
    for (const auto& d : documents) {
        // Whatever stands under a document's name is checked: a folder, a
        // pipe or a link that leads nowhere gets its reason, not a silent pass.
        if (ReadFile::exists(d.path))
            results.push_back({ d.path, d.check(state, texts) });
    }
    return results;
}

QString firstRefusal(const AppState& state, const LangTable& texts)
{
    for (const Result& r : run(state, texts)) {
        if (!r.message.isEmpty())
            return QFileInfo(r.path).fileName() + QStringLiteral(": ") + r.message;
    }
    return {};
}

} // namespace ConfigurationCheck
