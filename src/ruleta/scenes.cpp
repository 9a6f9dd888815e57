// The two Ruleta screens: the intro and the wheel.
#include <algorithm>
#include <cmath>

#include "group/tab.h"
#include "platform/ui.h"
#include "ruleta/ruleta.h"
#include "ads/ads.h"

using pf::Object;
using namespace pf::ui;

namespace ruleta {

namespace {

constexpr float kWheel = 320;      // diameter, design px
constexpr float kBadgeAt = 100;    // distance of a slot's icon from the centre
constexpr float kReach = 190;      // slot colliders reach past the rim, so no gap is left

const char* const kBackground = "#1f0d3d";

// What the tints mean, for the legend: style and caption.
const char* const kLegend[][2] = {
    {"legend negro", "Vos"}, {"legend rojo", "Repartís"}, {"legend verde", "Todos"}, {"legend color", "Sorpresa"}};

void BuildIntro(pf::Scene& s) {
  s.background = kBackground;
  Object& root = Panel(s, "ButtomComenzar", nullptr, {0, 0, 360, 720}, "screen ruleta");
  auto& intro = root.Add<ButtomComenzar>();
  Label(s, "Titulo", &root, {10, 26, 340, 70}, "Ruleta", 132, "title");
  // The night's level, as the menu set it: which forfeits the wheel holds.
  intro.level = &Label(s, "Nivel", &root, {105, 100, 150, 36}, "", 48, "level-chip");
  Object& mini = Panel(s, "Rueda", &root, {100, 148, 160, 160}, "wheel mini");
  Panel(s, "Centro", &mini, {60, 60, 40, 40}, "hub");
  Label(s, "Bajada", &root, {24, 320, 312, 84},
        "Girá la ruleta y hacé la prenda que te toque. El color del dibujo dice a quién le toca:", 50, "subtitle");
  const char* meaning[] = {"Negro: te toca a vos", "Rojo: repartís o elegís", "Verde: toman todos",
                           "A todo color: sorpresa"};
  for (int i = 0; i < 4; ++i)
    Label(s, "Leyenda", &root, {54, 414 + i * 36.f, 252, 32}, meaning[i], 48, kLegend[i][0]);
  Button(s, "ComenzarButton", &root, {20, 566, 196, 72}, "¡Comenzar!", &root, "ComenzarButton", "btn primary big");
  // The group's own wheels, beside the usual one.
  Button(s, "MiRuleta", &root, {224, 566, 116, 72}, "Mi ruleta", &root, "MiRuleta", "btn");
  Button(s, "BackButton", &root, {110, 652, 140, 56}, "Volver", &root, "BackButton", "btn ghost");
}

// Slot colours of a wheel of the group's, cycling; two alike never meet.
const char* const kWedges[] = {"wedge c0", "wedge c1", "wedge c2", "wedge c3",
                               "wedge c4", "wedge c5", "wedge c6", "wedge c7"};

// The slots of a wheel of the group's: `n` wedges of equal angle, slot k
// centred k × 360° / n clockwise from the top, each the collider the pointer
// touches, with its text written along it where it fits, its icon otherwise.
OwnSlots& BuildOwnSlots(pf::Scene& s, Object& wheel, Object& camera, const group::List& list) {
  const int n = static_cast<int>(list.items.size());
  const float a = 360.0f / n;
  auto& slots = camera.Add<OwnSlots>();
  slots.iString = list.items;
  for (int k = 0; k < n; ++k) {
    const int colour = k % 8 == 0 && k == n - 1 ? 3 : k % 8;
    Object& wedge = Panel(s, std::to_string(k).c_str(), &wheel, {0, 0, kWheel, kWheel}, kWedges[colour]);
    Rotate(wedge, -a * k);
    wedge.SetLabel(list.items[k]);
    std::vector<pf::Vec3> edge{{0, 0, 0}};
    for (int i = 0; i <= 8; ++i) {
      const pf::SinCos phi = pf::SinCosDegrees(a * (i / 8.f - 0.5f));
      edge.push_back({kReach * phi.sin, kReach * phi.cos, 0});
    }
    wedge.SetPolygonCollider(std::move(edge));
    const float c = kWheel / 2, icon = std::min(48.0f, 1.6f * 108 * pf::SinCosDegrees(a / 2).sin);
    Object& badge = Sprite(s, "Icono", &wedge, {c - icon / 2, c - 108 - icon / 2, icon, icon}, "icon:reto");
    badge.SetColor({42, 15, 79, 255});
    slots.Items.push_back(&badge);
    SlotText box;
    if (!FitOnSlot(list.items[k], n, box)) continue;
    badge.SetActive(false);
    const float at = box.inner + box.length / 2;
    Object& text = Label(s, "Texto", &wedge, {c - box.length / 2, c - at - box.height / 2, box.length, box.height},
                         list.items[k].c_str(), 46, "slot-text");
    Rotate(text, 90);
  }
  return slots;
}

// The usual wheel's eight slots, filled with forfeits by Prendas.
void BuildForfeits(pf::Scene& s, Object& wheel, Object& camera) {
  auto& prendas = camera.Add<Prendas>();
  const float c = kWheel / 2;
  for (int k = 0; k < kSlots; ++k) {
    const pf::SinCos a = pf::SinCosDegrees(k * 45.0f);
    const float x = c + kBadgeAt * a.sin, y = c - kBadgeAt * a.cos;
    Object& badge = Panel(s, "Insignia", &wheel, {x - 35, y - 35, 70, 70}, "badge");
    Rotate(badge, -45.f * k);
    Object& slot = Sprite(s, std::to_string(k).c_str(), &wheel, {x - 27, y - 27, 54, 54}, "");
    Rotate(slot, -45.f * k);
    // The slot's wedge in its own frame (y outward): the wheel's centre and
    // points along an arc beyond the rim.
    std::vector<pf::Vec3> wedge{{0, -kBadgeAt, 0}};
    for (int i = 0; i <= 8; ++i) {
      const pf::SinCos phi = pf::SinCosDegrees(-22.5f + i * 45 / 8.f);
      wedge.push_back({kReach * phi.sin, kReach * phi.cos - kBadgeAt, 0});
    }
    slot.SetPolygonCollider(std::move(wedge));
    prendas.Items.push_back(&slot);
  }
  // Each forfeit's picture.
  static constexpr struct {
    std::string Prendas::*field;
    const char* sprite;
  } kIcons[] = {
      {&Prendas::shots, "icon:shots"},
      {&Prendas::boca, "icon:boca"},
      {&Prendas::tragos2, "icon:tragos2"},
      {&Prendas::tragos4, "icon:tragos4"},
      {&Prendas::tragos6, "icon:tragos6"},
      {&Prendas::tragos8, "icon:tragos8"},
      {&Prendas::tragos10, "icon:tragos10"},
      {&Prendas::tragos20, "icon:tragos20"},
      {&Prendas::beso, "icon:beso"},
      {&Prendas::ropa, "icon:ropa"},
      {&Prendas::fuerza, "icon:fuerza"},
      {&Prendas::barquito, "icon:barquito"},
      {&Prendas::hielo, "icon:hielo"},
      {&Prendas::señala, "icon:señala"},
      {&Prendas::yoNunca, "icon:yoNunca"},
      {&Prendas::calavera, "icon:calavera"},
      {&Prendas::quePrefieres, "icon:quePrefieres"},
      {&Prendas::PPT, "icon:PPT"},
      {&Prendas::morder, "icon:morder"},
      {&Prendas::nariz, "icon:nariz"},
      {&Prendas::vuelta, "icon:vuelta"},
      {&Prendas::RandomSprite, "icon:RandomSprite"},
      {&Prendas::actuar, "icon:actuar"},
      {&Prendas::piropo, "icon:piropo"},
      {&Prendas::sorbo, "icon:sorbo"},
      {&Prendas::reto, "icon:reto"},
  };
  for (const auto& icon : kIcons) prendas.*icon.field = icon.sprite;
  prendas.negro = {24, 14, 36, 255};
  prendas.rojo = {222, 30, 60, 255};
  prendas.verde = {10, 150, 80, 255};
  prendas.noncolor = {255, 255, 255, 255};
}

// The wheel's screen: the usual eight forfeits, or a wheel of the group's (`own`).
void BuildWheel(pf::Scene& s, const group::List* own) {
  s.background = kBackground;
  // Space is this screen's key (it restarts a spin): it never presses a button here.
  Object& root = Panel(s, "Ruleta", nullptr, {0, 0, 360, 720}, "screen ruleta space-key");
  auto& turn = root.Add<Turn>();
  turn.title = &Label(s, "Titulo", &root, {10, 10, 340, 50}, own ? own->name.c_str() : "Ruleta", 96,
                      own ? "title fit" : "title");
  // With the players' list, whose turn it is takes the title's place.
  turn.label = &Label(s, "Turno", &root, {10, 6, 340, 54}, "", 84, "turno fit announce");
  turn.label->SetActive(false);

  // The wheel: eight wedges, slot k centred k × 45° clockwise from the top.
  Object& wheel = Panel(s, "Rueda", &root, {(360 - kWheel) / 2, 84, kWheel, kWheel},
                        own ? ("wheel own n" + std::to_string(own->items.size())).c_str() : "wheel");
  wheel.interpolate = true;
  wheel.prevPos = wheel.localPosition();  // drawn in place before the first physics step
  wheel.prevRot = wheel.localEuler();
  auto& spinner = wheel.Add<Spinner>();
  wheel.Add<ads::Banner>();
  wheel.Add<ads::Interstitial>();

  Object& camera = s.Create("MainCamera", &root);
  OwnSlots* slots = nullptr;  // the usual wheel's are Prendas'
  if (own) {
    slots = &BuildOwnSlots(s, wheel, camera, *own);
    spinner.own = static_cast<int>(own->items.size());
    spinner.pegEvery = 360.0f / spinner.own;
    spinner.pegAt = spinner.pegEvery / 2;
    spinner.back = "Mi ruleta";
    turn.counts = false;
  } else {
    BuildForfeits(s, wheel, camera);
  }
  const float c = kWheel / 2;
  Panel(s, "Centro", &root, {180 - 28, 84 + c - 28, 56, 56}, "hub");

  // The pointer, fixed at the top; its tip reaches into the wedge below it.
  Object& needle = Panel(s, "Aguja", &root, {163, 62, 34, 44}, "needle");
  needle.SetCircleCollider(1, {0, -22, 0});
  auto& pointer = needle.Add<Needle>();
  pointer._spinner = &spinner;

  const float widths[] = {62, 102, 76, 104};
  float left = 8;
  for (int i = 0; i < (own ? 0 : 4); ++i) {
    Label(s, "Leyenda", &root, {left, 428, widths[i], 30}, kLegend[i][1], 46, kLegend[i][0]);
    left += widths[i];
  }
  Button(s, "Spin", &root, {40, 472, 280, 80}, "¡Girar!", &wheel, "Spin", "btn primary big spin");
  Button(s, "BackButton", &root, {110, 566, 140, 56}, "Volver", &wheel, "BackButton", "btn ghost");


  // The result panel, hidden until the pointer opens it.
  Object& panel = Panel(s, "endCanvas", &root, {0, 0, 360, 720}, "overlay dialog");
  panel.SetActive(false);
  auto& end = panel.Add<EndCanvas>();
  Object& card = Panel(s, "Tarjeta", &panel, {24, 130, 312, 420}, "card prenda-card");
  turn.card = &card;
  turn.heading = &Label(s, "Encabezado", &card, {16, 18, 280, 44}, "¡Te tocó!", 84, "card-title");
  end.item = turn.item = &Sprite(s, "item", &card, {100, 70, 112, 112}, "", "prenda-icon");
  // The player's name, with the list (Turn makes room for it); said before the forfeit.
  turn.name = &Label(s, "Jugador", &card, {4, 188, 304, 44}, "", 66, "prenda-jugador fit announce");
  turn.name->SetActive(false);
  end.prenda = turn.prenda = &Label(s, "prenda", &card, {14, 190, 284, 146}, "", 58, "prenda-text fit announce");
  turn.button = &Button(s, "BContinuar", &card, {36, 346, 240, 56}, "Continuar", &panel, "BContinuar", "btn primary");
  // La noche, with the list (Turn lays it out): chips of three lines (a
  // long name wraps) and the water card's buttons as tall as the card's.
  group::Tab& tab = group::BuildTab(s, &card, {14, 296, 284, 56}, {16, 29, 280, 112}, /*rows=*/true);
  turn.tab = &tab;
  end.turn = &root;
  end._spinner = &spinner;
  end.MainCamera = &camera;
  end.slots = slots;
  pointer.endCanvas = &panel;
}

}  // namespace

void Register(pf::SceneTable& table) {
  table.Add("Ruleta intro", BuildIntro);
  table.Add("Ruleta", [](pf::Scene& s) { BuildWheel(s, nullptr); });
  // A wheel of the group's, as the list of wheels chose it (two blank slots
  // when there is none, as when every screen is opened ahead).
  table.Add("Ruleta propia", [](pf::Scene& s) {
    const auto& lists = group::LoadLists(s.app(), group::Kind::Wheel).lists;
    const int i = s.app().state<MineShared>().wheel;
    const group::List blank{"", {"", ""}};
    BuildWheel(s, i >= 0 && i < static_cast<int>(lists.size()) ? &lists[i] : &blank);
  });
  RegisterMine(table);
}

}  // namespace ruleta
