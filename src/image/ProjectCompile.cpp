#include "image/ProjectCompile.h"

#include "image/BankCompiler.h"
#include "image/ConfigurationCheck.h"
#include "lorawan/PayloadCheck.h"
#include "state/AppState.h"
#include "texts/LangTable.h"

bool compileProjectBanks(const QString& projectPath, QString* error)
{
    BankCompiler compiler;
    return compiler.Build_Bank_Images(BankImage::Documents::inProject(projectPath), error)
        && compiler.Write_Bank_Files(projectPath, error);
}

QString checkPayloadThenCompile(const AppState& state, const LangTable& texts)
{
    // One compilation of a project at a time: two at once would trade their
    // bank folders half-way. Taking the lock also puts back a "bin" that an
    // interrupted replacement left aside, refused compilation or not.
    BankImage::BinLock lock(state.Project_Path);
    if (const QString stop = lock.take(texts); !stop.isEmpty())
        return stop;
    const PayloadCheckResult payload = Check_Config_LoraWAN(state.parGenPath(), state.loRaWANAccessPath());
    if (!payload.error.isEmpty())
        return payload.error;
    if (payload.failure)
        return payload.failure->message(texts);
    // What an editor would refuse never reaches the device: the compiler
    // takes every number as it stands, so an octet of 300 would become 44.
    if (const QString refusal = ConfigurationCheck::firstRefusal(state, texts); !refusal.isEmpty())
        return refusal;
    // A compilation that is abandoned, or bank files that cannot be written,
    // end the step: the tool must never get images other than this project's.
    QString error;
    if (!compileProjectBanks(state.Project_Path, &error) && error.isEmpty())
        error = QStringLiteral("The bank images could not be compiled.");
    return error;
}
