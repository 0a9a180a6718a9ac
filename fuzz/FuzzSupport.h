#pragma once
// What every fuzz target shares: a folder of its own for the input files, the
// example configuration beside them, and the check that no input leaves a
// file handle open.
#include <QString>

#include <cstddef>
#include <cstdint>

class LangTable;

namespace Fuzz {

// A folder of this process holding the example configuration's documents;
// each input is written into it under the name of the file it stands for.
QString folder();
// Writes the input as folder()/fileName, replacing the file; returns its path.
QString writeInput(const char* fileName, const uint8_t* data, size_t size);

// The English text table, for turning check results into messages.
const LangTable& texts();

// What the configuration in folder() gives as the Update Device step and the
// EDE export see it: the payload check, both bank images and the EDE file.
void compileConfiguration();

// Open file handles of the process, or -1 where that is unknown.
int openFileHandles();

// Tells which counts differ and aborts, so the fuzzer keeps the input.
[[noreturn]] void reportHandleLeak(int before, int after);

// Runs read on the current input and aborts when it leaves a file handle open.
template <class Read> void readChecked(Read read)
{
    const int before = openFileHandles();
    read();
    const int after = openFileHandles();
    if (after > before)
        reportHandleLeak(before, after);
}
} // namespace Fuzz
