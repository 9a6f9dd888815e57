// The two Ruleta screens: the intro and the wheel.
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
  Button(s, "ComenzarButton", &root, {40, 570, 280, 72}, "¡Comenzar!", &root, "ComenzarButton", "btn primary big");
  Button(s, "BackButton", &root, {110, 652, 140, 56}, "Volver", &root, "BackButton", "btn ghost");
}

void BuildGame(pf::Scene& s) {
  s.background = kBackground;
  // Space is this screen's key (it restarts a spin): it never presses a button here.
  Object& root = Panel(s, "Ruleta", nullptr, {0, 0, 360, 720}, "screen ruleta space-key");
  auto& turn = root.Add<Turn>();
  turn.title = &Label(s, "Titulo", &root, {10, 10, 340, 50}, "Ruleta", 96, "title");
  // With the players' list, whose turn it is takes the title's place.
  turn.label = &Label(s, "Turno", &root, {10, 6, 340, 54}, "", 84, "turno fit announce");
  turn.label->SetActive(false);

  // The wheel: eight wedges, slot k centred k × 45° clockwise from the top.
  Object& wheel = Panel(s, "Rueda", &root, {(360 - kWheel) / 2, 84, kWheel, kWheel}, "wheel");
  wheel.interpolate = true;
  wheel.prevPos = wheel.localPosition();  // drawn in place before the first physics step
  wheel.prevRot = wheel.localEuler();
  auto& spinner = wheel.Add<Spinner>();
  wheel.Add<ads::Banner>();
  wheel.Add<ads::Interstitial>();

  Object& camera = s.Create("MainCamera", &root);
  auto& prendas = camera.Add<Prendas>();
  const float c = kWheel / 2;
  for (int k = 0; k < kSlots; ++k) {
    const pf::SinCos a = pf::SinCosDegrees(k * 45.0f);
    const float x = c + kBadgeAt * a.sin, y = c - kBadgeAt * a.cos;
    Object& badge = Panel(s, "Insignia", &wheel, {x - 35, y - 35, 70, 70}, "badge");
    badge.SetLocalEuler({0, 0, -45.f * k});
    Object& slot = Sprite(s, std::to_string(k).c_str(), &wheel, {x - 27, y - 27, 54, 54}, "");
    slot.SetLocalEuler({0, 0, -45.f * k});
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
  Panel(s, "Centro", &root, {180 - 28, 84 + c - 28, 56, 56}, "hub");

  // The pointer, fixed at the top; its tip reaches into the wedge below it.
  Object& needle = Panel(s, "Aguja", &root, {163, 62, 34, 44}, "needle");
  needle.SetCircleCollider(1, {0, -22, 0});
  auto& pointer = needle.Add<Needle>();
  pointer._spinner = &spinner;

  const float widths[] = {62, 102, 76, 104};
  float left = 8;
  for (int i = 0; i < 4; ++i) {
    Label(s, "Leyenda", &root, {left, 428, widths[i], 30}, kLegend[i][1], 46, kLegend[i][0]);
    left += widths[i];
  }
  Button(s, "Spin", &root, {40, 472, 280, 80}, "¡Girar!", &wheel, "Spin", "btn primary big spin");
  Button(s, "BackButton", &root, {110, 566, 140, 56}, "Volver", &wheel, "BackButton", "btn ghost");

  prendas.shots = "icon:shots";
  prendas.boca = "icon:boca";
  prendas.tragos2 = "icon:tragos2";
  prendas.tragos4 = "icon:tragos4";
  prendas.tragos6 = "icon:tragos6";
  prendas.tragos8 = "icon:tragos8";
  prendas.tragos10 = "icon:tragos10";
  prendas.tragos20 = "icon:tragos20";
  prendas.beso = "icon:beso";
  prendas.ropa = "icon:ropa";
  prendas.fuerza = "icon:fuerza";
  prendas.barquito = "icon:barquito";
  prendas.hielo = "icon:hielo";
  prendas.señala = "icon:señala";
  prendas.yoNunca = "icon:yoNunca";
  prendas.calavera = "icon:calavera";
  prendas.quePrefieres = "icon:quePrefieres";
  prendas.PPT = "icon:PPT";
  prendas.morder = "icon:morder";
  prendas.nariz = "icon:nariz";
  prendas.vuelta = "icon:vuelta";
  prendas.RandomSprite = "icon:RandomSprite";
  prendas.actuar = "icon:actuar";
  prendas.piropo = "icon:piropo";
  prendas.sorbo = "icon:sorbo";
  prendas.reto = "icon:reto";
  prendas.negro = {24, 14, 36, 255};
  prendas.rojo = {222, 30, 60, 255};
  prendas.verde = {10, 150, 80, 255};
  prendas.noncolor = {255, 255, 255, 255};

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
  pointer.endCanvas = &panel;
}

}  // namespace

void Register(pf::SceneTable& table) {
  table.Add("Ruleta intro", BuildIntro);
  table.Add("Ruleta", BuildGame);
}

}  // namespace ruleta
