// A deck, a wheel or some Yo nunca statements in a plain link, with no server:
// the payload is a small text the page deflates and puts, base64url, in the
// link's fragment; on opening, the page inflates it and hands the bytes here.
//
//   QP1            the format and its version
//   mazo           the kind: mazo, ruleta or yonunca
//   Profes         the name (empty for statements)
//   42             how many items follow
//   Jirafales      one item a line, each line ended by '\n'
//   ...
//
// Whatever it holds follows the rules of its kind (decks.h): statements are
// 1 to 200, of 1 to 120 characters, no '#', none twice. Decode refuses any
// payload this program would not write, so what it accepts encodes back to
// the same bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "group/decks.h"

namespace group {

inline constexpr size_t kMaxPayload = 32768;  // bytes, before deflating

// The payload of a list that follows its kind's rules; empty if it would
// pass kMaxPayload (only with long items of many-byte characters).
std::string EncodePayload(Kind kind, const List& list);
// The statements of the list that can travel, trimmed, in their order: not
// blank, not over the length, no '#', '<' or '>', none twice, and no more
// than fit (in number and in bytes).
std::vector<std::string> Shareable(const std::vector<std::string>& statements);

enum class Broken {
  None,
  Empty,
  TooBig,     // over kMaxPayload
  NotOurs,    // not the format at all
  Newer,      // a later version of the format
  Unknown,    // a kind this build does not know
  Cut,        // short of its last line break or of its items
  Damaged,    // lines out of shape: a count that is not one, items past it, spaces to trim
  Encoding,   // not UTF-8
  Control,    // a control character
  Markup,     // '<' or '>'
  Name,
  Count,      // too few or too many items for its kind
  Item,       // an item empty, too long, or with a '#' (statements)
  Repeated,   // an item twice, case and accents aside
};

struct Decoded {
  Broken broken = Broken::None;
  std::string why;  // a refusal: one plain line for the player
  Kind kind = Kind::Deck;
  List list;
};
Decoded Decode(std::string_view bytes);
// The line for the player about a link refused for `broken`.
const char* Why(Broken broken, Kind kind);

// For the "open this link?" prompt: "Mazo «Profes del colegio», 42 palabras",
// "Ruleta «Previa», 12 prendas", "Yo nunca: 15 frases".
std::string Describe(Kind kind, const List& list);

}  // namespace group
