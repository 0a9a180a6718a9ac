// cadrix-cli check: each document of a configuration through the checks its
// editor runs on OK, after reading it the way the editor does when it opens.
#include "Cli.h"

#include "bacnet/BACnetSlaveDocument.h"
#include "core/ReadFile.h"
#include "lorawan/LoRaAccessCheck.h"
#include "lorawan/LoRaAccessDocument.h"
#include "parameters/ParGenCheck.h"
#include "parameters/ParGenDocument.h"
#include "state/AppState.h"
#include "texts/Failure.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each checker returns the message its editor would show, or an empty text.

// The message of a failure, or an empty text when the check passed.
QString wording(const std::optional<Failure>& failure)
{
    return failure ? failure->message(Cli::englishTexts()) : QString();
}

QString checkParGen(const AppState& state)
{
    const ParGenLoad load = ParGen::load(state.parGenPath());
    if (!load.ok())
        return load.error;
    return wording(ParGen::check(load.document));
}

QString checkLoRaAccess(const AppState& state)
{
    const LoRaAccess::Opening opening
        = LoRaAccess::openForEditing(state.parGenPath(), state.loRaWANAccessPath());
    if (!opening.limits.error.isEmpty())
        return opening.limits.error;
    if (!opening.rules.ok())
        return opening.rules.error;
    // The editor would open without these rules and drop them on its next save.
    if (const QString warning = opening.notLoadedWarning(Cli::englishTexts()); !warning.isEmpty())
        return warning;
    const LoRaLimits& limits = opening.limits;
    return wording(LoRaAccess::check(opening.rules.document, limits.MaxPayloadSize, !limits.FPortFixed));
}

QString checkBACnetSlave(const AppState& state)
{
    const BACnetSlave::Opening opening
        = BACnetSlave::openForEditing(state.parGenPath(), state.bacnetSlavePath());
    if (!opening.objects.ok())
        return opening.objects.error;
    // Rows beyond the tables' capacity also exceed the total and fail there.
    return wording(BACnetSlave::check(opening.objects.document, opening.descLength));
}

} // namespace

int runCheck(const QStringList& args)
{
    const char* usage = "usage: cadrix-cli check DIR\n";
    if (Cli::wantsHelp(args)) {
        Cli::out()
            << usage
            << "Checks each of ParGen.xml, LoRaWAN_SetAccess.xml and BACnet_Slave_SetAccess.xml found in\n"
               "the configuration folder DIR as its editor does on OK, and prints one line per document:\n"
               "its file name, then \"ok\" or the message the editor would show.\n"
               "Exit status: 0 all documents pass, 1 a document fails or DIR holds none, 2 usage error.\n";
        return Cli::Ok;
    }
    const QStringList words = Cli::operands(args);
    if (words.size() != 1 || !Cli::unknownOption(args).isEmpty()) {
        Cli::err() << usage;
        return Cli::Usage;
    }
    const QString folder = Cli::configurationFolder(words.first());
    if (folder.isEmpty())
        return Cli::Refused;
    AppState state;
    state.openConfiguration(folder);

    const struct {
        QString path;
        QString (*check)(const AppState&);
    } documents[] = {
        { state.parGenPath(), checkParGen },
        { state.loRaWANAccessPath(), checkLoRaAccess },
        { state.bacnetSlavePath(), checkBACnetSlave },
    };
    int checked = 0;
    bool allPass = true;
    for (const auto& d : documents) {
        // Whatever stands under a document's name is checked: a folder, a
        // pipe or a link that leads nowhere gets its line with the reason,
        // not a silent pass.
        if (!ReadFile::exists(d.path))
            continue;
        ++checked;
        QString message = d.check(state);
        allPass = allPass && message.isEmpty();
        // One line per document, whatever line breaks a parser message holds.
        message.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        Cli::out() << QFileInfo(d.path).fileName() << ": "
                   << (message.isEmpty() ? QStringLiteral("ok") : message) << "\n";
    }
    if (checked == 0) {
        // Checking nothing must not pass for a checked configuration.
        Cli::err() << "No configuration documents in " << QDir::toNativeSeparators(folder) << "\n";
        return Cli::Refused;
    }
    return allPass ? Cli::Ok : Cli::Refused;
}
