// The settings file read at start-up.
#include "FuzzSupport.h"

#include "state/AppState.h"
#include "state/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::writeInput("Cadrix.xml", data, size);
    Fuzz::readChecked([&] {
        // One state for every input: building one fills the whole text table.
        static AppState state;
        state.Program_Dir = Fuzz::folder();
        Settings::read(state);
    });
    return 0;
}
