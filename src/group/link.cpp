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
  in.link = {};
  in.link.broken = why == Unopened::TooBig ? Broken::TooBig : Broken::Damaged;
  in.link.why = why == Unopened::TooBig ? "Este link trae demasiado para abrirlo."
                : why == Unopened::Newer ? "Este link es de una versión más nueva del juego: actualizalo y abrilo de nuevo."
                                         : "El link está dañado: pedí que te lo manden de nuevo.";
  in.waiting = true;
}

}  // namespace group
