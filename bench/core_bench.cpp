// Native cost of the core: a menu frame, and the Yo nunca deck.
#include <benchmark/benchmark.h>

#include "headless/headless.h"
#include "platform/render.h"
#include "yonunca/yonunca.h"

namespace {

void MenuFrame(benchmark::State& state) {
  headless::Headless h;
  h.RunUntilScene("Menu");
  h.Frame();
  for (auto _ : state) h.Frame(1.0 / 60);
}
BENCHMARK(MenuFrame);

// Build the deck of every list plus 1,000 own statements and deal one whole pass.
void YoNuncaDeckPass(benchmark::State& state) {
  headless::Headless h;
  h.RunUntilScene("Menu");
  auto& own = h.app().state<yonunca::YNShared>().Personalizados;
  for (int i = 0; i < 1000; ++i) own.push_back("Frase propia número " + std::to_string(i));
  pf::Scene& scene = h.app().scene();
  pf::Object& camera = scene.Create("Camara");
  camera.SetActive(false);
  for (auto _ : state) {
    // The game screen's controller, driven directly.
    pf::Object& o = scene.Create("Mazo");
    pf::Object& label = scene.Create("text", &o);
    auto& c = o.Add<yonunca::YNController>();
    c.text = &label;
    c.MainCamera = &camera;
    c.initiateLists();
    auto& s = h.app().state<yonunca::YNShared>();
    for (auto* list : {&s.Barderos, &s.Sexuales, &s.Alcoholicos, &s.Tranquilos, &s.Personalizados})
      c.GeneralList.insert(c.GeneralList.end(), list->begin(), list->end());
    for (size_t i = 0; i < c.GeneralList.size(); ++i) {
      c.amountPlayed = 0;  // keep the advert out of the measurement
      c.NextButton();
    }
    benchmark::DoNotOptimize(label.text());
    state.counters["statements"] = static_cast<double>(c.GeneralList.size());
  }
}
BENCHMARK(YoNuncaDeckPass)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The core's cost of one frame on each game screen, opened directly.
void ScreenFrame(benchmark::State& state, const char* scene) {
  headless::Headless h;
  h.RunUntilScene("Menu");
  h.app().LoadScene(scene);
  h.Frame();
  h.RunFor(1);
  for (auto _ : state) h.Frame(1.0 / 60);
}
BENCHMARK_CAPTURE(ScreenFrame, YoNunca, "Yo nunca");
BENCHMARK_CAPTURE(ScreenFrame, LaPapa, "La papa");
BENCHMARK_CAPTURE(ScreenFrame, Concentrados6, "Cuenta atras 6 jugadores");
BENCHMARK_CAPTURE(ScreenFrame, Ruleta, "Ruleta");
BENCHMARK_CAPTURE(ScreenFrame, QueSoy, "Que soy");

}  // namespace

namespace {

// The core's part of opening a screen: the scene is built, runs its first
// frame and is written out whole for the page (then the menu again, unmeasured).
void ScreenOpen(benchmark::State& state, const char* scene) {
  headless::Headless h;
  h.RunUntilScene("Menu");
  std::vector<pf::HostEvent> events;
  for (auto _ : state) {
    h.app().LoadScene(scene);
    h.Frame();
    benchmark::DoNotOptimize(pf::RenderJson(h.app(), h.ads, events));
    state.PauseTiming();
    events.clear();
    h.app().LoadScene("Menu");
    h.Frame();
    pf::RenderJson(h.app(), h.ads, events);
    events.clear();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(ScreenOpen, Menu, "Menu")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenOpen, LaPapa, "La papa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenOpen, Ruleta, "Ruleta")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ScreenOpen, QueSoyIntro, "Que soy intro")->Unit(benchmark::kMicrosecond);

}  // namespace
