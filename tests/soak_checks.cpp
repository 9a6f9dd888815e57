#include "soak_checks.h"

#include "concentrados/concentrados.h"
#include "ruleta/ruleta.h"

namespace soak {

namespace {
template <class T>
T* Find(pf::App& app, pf::Object** on = nullptr) {
  for (auto& o : app.scene().objects())
    if (auto* c = o->Get<T>()) {
      if (on) *on = o.get();
      return c;
    }
  return nullptr;
}
}  // namespace

std::string GameChecks(pf::App& app) {
  if (auto* round = Find<concentrados::Concentrados>(app)) {
    if (round->playersplaying < 0 || round->playersplaying > round->players())
      return "held pads " + std::to_string(round->playersplaying) + " of " + std::to_string(round->players());
  }
  pf::Object* panelObject = nullptr;
  auto* panel = Find<ruleta::EndCanvas>(app, &panelObject);
  pf::Object* needleObject = nullptr;
  auto* needle = Find<ruleta::Needle>(app, &needleObject);
  if (panel && needle && panelObject->activeInHierarchy() && needle->_spinner->isStoped) {
    auto* prendas = panel->MainCamera->Get<ruleta::Prendas>();
    int k = panel->selected();
    if (k < 0 || k > 7) return "panel on slot " + std::to_string(k);
    if (panel->prenda->text() != prendas->iString[k]) return "panel text is not its slot's";
    if (panel->item->sprite() != prendas->Items[k]->sprite() || !(panel->item->color() == prendas->Items[k]->color()))
      return "panel icon is not its slot's";
    pf::Object* slot = app.scene().Find(std::to_string(k));
    bool under = false;
    for (auto& o : app.scene().objects())
      if (o->name() == std::to_string(k) && o->collider2D() != pf::Object::Collider2D::None)
        under = under || pf::Overlaps2D(*o, *needleObject);
    if (!slot || !under) return "panel shows slot " + std::to_string(k) + ", which is not under the pointer";
  }
  return "";
}

}  // namespace soak
