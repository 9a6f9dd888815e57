/*
 * Hands encoded lists to the page, and keeps what a link brought in one shared Incoming, where
 * each Receive or Refuse replaces the one before.
 */
#include "group/link.h"

namespace group {

bool ShareList(pf::App& app, Kind kind, const List& list) {
  const std::string payload = EncodePayload(kind, list);
  if (payload.empty()) return false;
  app.device().HostRequest("share-link", payload);
  return true;
}

void Receive(pf::App& app, std::string_view bytes) {
  Incoming& in = app.state<Incoming>();
  in.link = Decode(bytes);
  in.waiting = true;
}

void Refuse(pf::App& app, Unopened why) {
  Incoming& in = app.state<Incoming>();
  // Cleared first, so nothing of an earlier link stays beside the refusal.
  in.link = {};
  in.link.broken = why == Unopened::TooBig ? Broken::TooBig : Broken::Damaged;
  in.link.why = Why(why == Unopened::Newer ? Broken::Newer : in.link.broken, Kind::Deck);
  in.waiting = true;
}

}  // namespace group
