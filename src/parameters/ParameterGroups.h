#pragma once
#include "parameters/ParGenDocument.h"

#include <QString>

#include <array>
#include <span>

class LangTable;

// How the parameter editor lays out the document: its panels in order, each
// with its heading and its rows, each row with its caption and the elements
// it shows, and when the editor shows it. Whatever lists the parameters the
// way the editor shows them (a printed report) reads them from here; a test
// holds this table against the editor's own panels.
namespace ParGen {

// When the editor shows a row or a panel.
enum class ShownWhen {
    Always,
    SubBand, // bands with a frequency sub-band (LoRaBands::subBandShown)
    Abp, // activation by personalisation (LoRaBands::abpFieldsShown)
    ApplicationKey, // over-the-air activation (LoRaBands::applicationKeyShown)
    BACnetIP,
    Mstp,
    Never, // Wi-Fi DHCP: greyed in the editor, since this model has no Wi-Fi; left out of reports
};

struct EditorRow {
    int caption; // text number of the row's caption
    std::array<const char*, 4> elements; // one element, or the four octets of an address (unused: nullptr)
    const char* gate = nullptr; // the flag that switches an address on (gateways), or nullptr
    ShownWhen shown = ShownWhen::Always;
    bool secret = false; // the application key and the two session keys

    bool isAddress() const { return elements[1] != nullptr; }
};

struct EditorGroup {
    int caption; // text number of the panel's heading, without its number
    std::span<const EditorRow> rows;
    ShownWhen shown;
};

// The editor's panels in order, every row in layout order. Every element of
// the document stands in exactly one row, as one of its elements or its gate.
std::span<const EditorGroup> editorGroups();

// Whether the editor shows a row or panel for this document. The editor asks
// the same questions of its lists.
bool isShown(ShownWhen when, const ParGenDocument& doc);

// The heading of the panel at this position of editorGroups() as the editor
// shows it: the position counted from 1, then the caption ("2. LoRaWAN").
QString groupHeading(int position, const LangTable& texts);

// The row's value as the editor shows it, on one line: a list's item text
// (a tab inside an item becomes a blank), a flag as the word for yes or no,
// an address as "a.b.c.d", a gated address whose gate is off as the word for
// disabled, numbers, hex and free texts as stored.
QString displayValue(const ParGenDocument& doc, const EditorRow& row, const LangTable& texts);

} // namespace ParGen
