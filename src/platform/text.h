// Texts between the page and the core. The page's strings are UTF-16 code
// units and may hold anything, a NUL or a lone surrogate half included; the
// core's texts are bytes. WTF-8 (UTF-8 that also spells a lone surrogate
// half as its own three bytes) carries every UTF-16 string across and back
// unchanged.
#pragma once

#include <string>
#include <string_view>

namespace pf {

// A surrogate pair becomes one four-byte character; a lone half keeps its
// three-byte form; NUL stays a NUL byte.
std::string Wtf8FromUtf16(std::u16string_view units);

// The inverse for everything Wtf8FromUtf16 gives. Three-byte halves that
// happen to form a pair come back as that pair. A byte that does not begin
// a well-formed character (a stray continuation, a truncated or overlong
// sequence, past U+10FFFF) comes back as one U+FFFD.
std::u16string Utf16FromWtf8(std::string_view bytes);

}  // namespace pf
