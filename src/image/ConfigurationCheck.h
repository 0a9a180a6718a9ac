#pragma once
#include <QString>

#include <vector>

struct AppState;
class LangTable;

// The documents of a configuration through the checks their editors run on
// OK, each read the way its editor reads it when it opens. cadrix-cli check
// lists the results; a compilation stops at the first refusal, so nothing an
// editor would refuse ever reaches the device.
namespace ConfigurationCheck {

struct Result {
    QString path; // the document
    QString message; // what its editor would show, or an empty text when it passes
};

// One result per document that exists, in the order parameters, rules,
// objects. Whatever stands under a document's name is checked: a folder or a
// pipe there gets its result with the reason, not a silent pass.
std::vector<Result> run(const AppState& state, const LangTable& texts);

// The first refusal as "<file name>: <message>", or an empty text when every
// document passes.
QString firstRefusal(const AppState& state, const LangTable& texts);

} // namespace ConfigurationCheck
