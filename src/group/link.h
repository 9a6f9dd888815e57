// Sending a deck, a wheel or Yo nunca statements out as a plain link: the
// page deflates the payload into the link's fragment and shares the link
// (Web Share, else the clipboard). Receiving one is the page's too: it hands
// the inflated bytes to the app, which asks before saving anything.
#pragma once

#include "group/share.h"
#include "platform/app.h"

namespace group {

// False (and nothing sent) when the list cannot travel: over the link's size.
bool ShareList(pf::App& app, Kind kind, const List& list);

// A link the page could not open: not base64url or not a deflate stream
// (cut, altered), over kMaxPayload once inflated, or a later link format.
enum class Unopened { Damaged = 1, TooBig, Newer };

// Class-wide: the link this run was opened with, decoded, until the menu has
// asked the player about it (once, after the splash and the 18+ notice).
struct Incoming {
  bool waiting = false;
  Decoded link;
};
// What the page inflated from the link's fragment.
void Receive(pf::App& app, std::string_view bytes);
void Refuse(pf::App& app, Unopened why);

}  // namespace group
