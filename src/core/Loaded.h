#pragma once
#include <QString>

// What reading a document gives, the same for every document: the document,
// or the reason it could not be read.
template <typename Document> struct Loaded {
    // The document read. Without a file: empty or its defaults. On error:
    // what was read before the fault (a module says what that is).
    Document document;
    bool missing = false; // there is no file
    bool wellFormed = false; // the file was read and is well-formed XML
    QString error; // empty when read or missing; otherwise names the file and says why

    bool ok() const { return error.isEmpty(); }
};
