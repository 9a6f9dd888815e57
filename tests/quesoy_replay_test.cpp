// Que soy, end of the round: the list of the round's words with their
// answers, the end panel turning with the phone, and the recorded round
// (the switch, the wait for the camera, what the page is asked to do).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "headless/headless.h"
#include "quesoy/quesoy.h"

using headless::Headless;
using quesoy::Answer;
using quesoy::GyroscopeController;
using quesoy::QSController;
using quesoy::QSShared;
using quesoy::RoundSummary;
using quesoy::ShownWord;
using Camera = pf::Input::Camera;

namespace {

// The game screen opened on Animales, with the switch as given.
struct Game {
  Headless h;
  explicit Game(bool record = false) {
    if (record) h.store().SetInt(quesoy::kRecordKey, 1);
    h.cameraAnswer.reset();  // the test plays the page
    h.app().state<QSShared>().animales = true;
    h.app().LoadScene("Que soy");
    Frames(2);
  }
  QSController& words() { return h.Get<QSController>("QSController"); }
  GyroscopeController& tilt() { return h.Get<GyroscopeController>("QSController"); }
  RoundSummary& summary() { return h.Get<RoundSummary>("Resumen"); }
  Camera& camera() { return h.app().input().camera; }
  void Reading(float x, float y, float z) { h.app().input().SetAcceleration({x / 100, y / 100, z / 100}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) h.Frame();
  }
  // Frames from holding it sideways until play begins (at most 10 s).
  int ToPlay() {
    Reading(100, 0, 0);
    int frames = 0;
    while (!tilt().activateGyroscope && frames < 600) h.Frame(), ++frames;
    return frames;
  }
  std::string word() { return h.Find("InGameText").text(); }
  // One answer; `back` brings the phone upright again (the next word).
  void Answer(bool guessed, bool back = true) {
    Reading(100, 0, guessed ? -90 : 90);
    h.Frame();
    if (!back) return;
    Reading(100, 0, 0);
    h.Frame();
  }
  void TimeOut() {
    while (!tilt().endGame) h.Frame();
  }
  void NextTurn() {
    Reading(0, -100, 0);
    h.Frame();
    h.Tap("NextTurn");
    h.Frame();
  }
  std::vector<pf::Object*> shownRows() {
    std::vector<pf::Object*> out;
    for (pf::Object* r : summary().rowObjects())
      if (r->activeInHierarchy()) out.push_back(r);
    return out;
  }
};

const char* StyleOf(Answer a) {
  return a == Answer::Guessed ? "qs-row ok" : a == Answer::Passed ? "qs-row pass" : "qs-row open";
}

}  // namespace

// Each script is a round: g guessed, p passed (then upright again), P passed
// and still tilted when the time runs out, t the time runs out.
TEST(QueSoyRundown, ListsEveryShownWordWithItsAnswerInOrder) {
  struct Case {
    const char* script;
    std::vector<Answer> expected;
  };
  const Answer G = Answer::Guessed, P = Answer::Passed, N = Answer::None;
  const Case cases[] = {
      {"gpgt", {G, P, G, N}},
      {"ggggggggg" "g", {G, G, G, G, G, G, G, G, G, G}},  // the tenth guess ends it: nothing unanswered
      {"ppppt", {P, P, P, P, N}},
      {"gPt", {G, P}},  // the passed word is still on screen when the time runs out
      {"t", {N}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Game g;
    // A deck of words kept with their spaces, as the lists have them.
    g.words().GeneralList = {"Cartel  ", " Mate", "Ñoquis ", "Búho", "Dulce de leche "};
    g.words().AppearedNumbers.clear();
    g.words().NextWord();
    g.ToPlay();
    std::vector<std::string> seen{g.word()};
    for (const char* k = c.script; *k; ++k) {
      if (*k == 't') g.TimeOut();
      else g.Answer(*k == 'g', *k != 'P');
      if (*k == 'g' || *k == 'p') seen.push_back(g.word());
    }
    ASSERT_TRUE(g.tilt().endGame);
    if (c.expected.size() == 10) seen.pop_back();  // drawn for the next player, never shown in play

    const auto& list = g.words().shownWords;
    ASSERT_EQ(list.size(), c.expected.size());
    int guessed = 0;
    float last = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].word, seen[i]) << i;
      EXPECT_EQ(list[i].answer, c.expected[i]) << i;
      EXPECT_GE(list[i].shownAt, last) << i;
      if (list[i].answer != N) EXPECT_GE(list[i].answeredAt, list[i].shownAt) << i;
      else EXPECT_EQ(list[i].answeredAt, -1);
      last = list[i].answer != N ? list[i].answeredAt : list[i].shownAt;
      guessed += list[i].answer == G;
    }
    EXPECT_EQ(guessed, g.words().acertadas);
    EXPECT_NEAR(g.words().roundSeconds, c.expected.size() == 10 ? 20.0 / 60 : 60, 0.05);

    // On the end panel: the tally, then one row per word with its mark.
    g.Frames(2);
    EXPECT_EQ(g.h.Find("EndGameText").text(), "De 10 tragos iniciales tomás " + std::to_string(10 - guessed));
    EXPECT_EQ(g.h.Find("Adivinaste").text(),
              "Adivinaste " + std::to_string(guessed) + " de " + std::to_string(list.size()));
    const auto rows = g.shownRows();
    ASSERT_EQ(rows.size(), list.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->text(), seen[i]);
      EXPECT_EQ(rows[i]->style(), StyleOf(c.expected[i]));
    }
  }
}

TEST(QueSoyRundown, TheNextRoundListsOnlyItsOwnWords) {
  Game g;
  g.ToPlay();
  for (int i = 0; i < 10; ++i) g.Answer(true);
  ASSERT_EQ(g.shownRows().size(), 10u);
  g.NextTurn();
  EXPECT_TRUE(g.words().shownWords.empty());
  ASSERT_TRUE(g.tilt().returnPhone);  // the tenth answer is carried over
  const std::string drawn = g.word();
  g.Reading(100, 0, -100);  // screen up at the start: the carried answer holds the word
  while (!g.tilt().activateGyroscope) g.h.Frame();
  g.Reading(100, 0, 0);  // upright: replaced, unscored, by a word that is in play
  g.h.Frame();
  const std::string first = g.word();
  EXPECT_NE(first, drawn);
  g.Answer(false);
  g.TimeOut();
  g.Frames(2);
  const auto rows = g.shownRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->text(), first);
  EXPECT_EQ(rows[0]->style(), "qs-row pass");
  EXPECT_EQ(rows[1]->style(), "qs-row open");
  EXPECT_EQ(g.h.Find("Adivinaste").text(), "Adivinaste 0 de 2");
  EXPECT_EQ(g.summary().rowObjects().size(), 10u);  // rows are reused
}

TEST(QueSoyRundown, EndPanelTurnsToReadUprightForTheEdgeDown) {
  struct Case {
    float x, y, z;
    int side;  // 0 upright, 1 right edge down, -1 left edge down
  };
  // From the hand (upright) through every hold; lying flat keeps the last.
  const Case cases[] = {{100, 0, 0, 1},   {0, 0, -100, 1}, {0, -100, 0, 0},  {-95, 10, 0, -1},
                        {-50, -50, 70, -1}, {10, 90, 0, 0},  {70, -30, 0, 1}};
  Game g;
  g.ToPlay();
  g.TimeOut();
  pf::Object& content = g.h.Find("Resumen");
  pf::Object& list = g.h.Find("Palabras");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    g.Reading(c.x, c.y, c.z);
    g.Frames(2);
    EXPECT_EQ(g.summary().side(), c.side);
    EXPECT_EQ(content.localEuler().z, 90.0f * c.side);
    EXPECT_EQ(content.width(), c.side ? 720 : 360);
    EXPECT_EQ(content.height(), c.side ? 360 : 720);
    // Everything stays inside the turned content.
    for (pf::Object* o : content.children()) {
      if (!o->activeSelf()) continue;
      const pf::Vec3 p = o->localPosition();
      EXPECT_LE(std::abs(p.x) + o->width() / 2, content.width() / 2 + 0.01f) << o->name();
      EXPECT_LE(std::abs(p.y) + o->height() / 2, content.height() / 2 + 0.01f) << o->name();
    }
    for (pf::Object* row : g.summary().rowObjects()) EXPECT_EQ(row->width(), list.width());
  }
  // Upright and unrecorded, the list takes the room of the replay button.
  g.Reading(0, -100, 0);
  g.Frames(1);
  EXPECT_GT(list.height(), 340);
}

TEST(QueSoyReplay, SwitchIsKeptInTheStoreAndOffAtFirst) {
  Headless h;
  auto on = [](Headless& app) {
    app.app().LoadScene("Que soy intro");
    app.Frame();
    return app.Find("Grabando").activeSelf();  // the switch's mark (the page's "pressed")
  };
  EXPECT_FALSE(on(h));
  h.Tap("GrabarRonda");
  EXPECT_EQ(h.store().GetInt(quesoy::kRecordKey), 1);
  EXPECT_TRUE(h.Find("Grabando").activeSelf());
  h.Relaunch();
  EXPECT_TRUE(on(h));
  h.Tap("GrabarRonda");
  EXPECT_FALSE(h.Find("Grabando").activeSelf());
  EXPECT_EQ(h.store().GetInt(quesoy::kRecordKey), 0);

  // A store that cannot be read: the switch still turns for this run, and
  // what the store holds is left as it was.
  pf::MemorySettings broken;
  broken.values[quesoy::kRecordKey] = "1";
  broken.failReads = true;
  Headless b(&broken);
  EXPECT_FALSE(on(b));
  b.Tap("GrabarRonda");
  EXPECT_TRUE(b.Find("Grabando").activeSelf());
  EXPECT_EQ(broken.values[quesoy::kRecordKey], "1");
}

TEST(QueSoyReplay, RecordedRoundWaitsForTheCameraAndHandsOverTheTimings) {
  Game g(true);
  g.Reading(100, 0, 0);
  g.Frames(120);  // the prompt is up: the countdown waits
  EXPECT_EQ(g.h.device.requests, std::vector<std::string>{"camera-open"});  // once
  EXPECT_EQ(g.camera(), Camera::Opening);
  EXPECT_EQ(g.tilt().timer, 3);
  EXPECT_TRUE(g.h.Find("EsperandoCamara").activeInHierarchy());
  EXPECT_FALSE(g.h.Find("Timer321").activeInHierarchy());

  g.camera() = Camera::Ready;  // the page has the camera
  const int countdown = g.ToPlay();
  EXPECT_NEAR(countdown, 120, 2);
  EXPECT_FALSE(g.h.Find("EsperandoCamara").activeInHierarchy());
  EXPECT_EQ(g.h.device.requests.back(), "record-start");
  // The group sees "Grabando" once the page says it records, not before.
  pf::Object& mark = g.h.Find("MarcaGrabando");
  g.Frames(1);
  EXPECT_FALSE(mark.activeInHierarchy());
  g.camera() = Camera::Recording;
  g.Frames(1);
  ASSERT_TRUE(mark.activeInHierarchy());
  EXPECT_EQ(mark.parent(), &g.h.Find("Contenido"));  // turned with the word, for the group
  g.Answer(true);
  g.Answer(false);
  EXPECT_TRUE(mark.activeInHierarchy());
  g.TimeOut();
  ASSERT_EQ(g.h.device.requests.back(), "record-stop");
  EXPECT_EQ(g.camera(), Camera::Saving);
  g.Frames(1);
  EXPECT_FALSE(mark.activeInHierarchy());

  // The round's length, then each word: shown, answered, how, the word.
  std::istringstream text(g.h.device.requestTexts.back());
  std::string line;
  std::getline(text, line);
  EXPECT_NEAR(std::stoi(line), 60000, 50);
  const auto& list = g.words().shownWords;
  for (size_t i = 0; i < list.size(); ++i) {
    ASSERT_TRUE(std::getline(text, line));
    std::ostringstream want;
    want << std::lround(list[i].shownAt * 1000) << '\t'
         << (list[i].answer == Answer::None ? -1 : std::lround(list[i].answeredAt * 1000)) << '\t'
         << "?+-"[static_cast<int>(list[i].answer)] << '\t' << list[i].word;
    EXPECT_EQ(line, want.str());
  }
  EXPECT_FALSE(std::getline(text, line));
  EXPECT_EQ(list.size(), 3u);

  // The video is ready: the end panel offers it, the list leaves it room.
  g.Frames(1);
  EXPECT_FALSE(g.h.Find("VerRepeticion").activeInHierarchy());
  g.camera() = Camera::Replay;
  g.Reading(0, -100, 0);
  g.Frames(1);
  EXPECT_TRUE(g.h.Find("VerRepeticion").activeInHierarchy());
  EXPECT_LT(g.h.Find("Palabras").height(), 300);
  g.h.Tap("VerRepeticion");
  EXPECT_EQ(g.h.device.requests.back(), "replay-show");

  // The next turn throws it away and asks for the camera again.
  g.NextTurn();
  EXPECT_EQ(g.h.device.requests.back(), "record-drop");
  EXPECT_EQ(g.camera(), Camera::Off);
  EXPECT_FALSE(g.h.Find("VerRepeticion").activeInHierarchy());
  g.Reading(100, 0, 0);
  g.Frames(2);
  EXPECT_EQ(g.h.device.requests.back(), "camera-open");
}

TEST(QueSoyReplay, WithoutTheCameraTheRoundPlaysAsUnrecordedAndTheIntroSaysWhy) {
  Game plain;
  const int countdown = plain.ToPlay();
  EXPECT_TRUE(plain.h.device.requests.empty());  // the switch is off: nothing asked

  const std::pair<Camera, const char*> cases[] = {
      {Camera::Refused, "permiso"}, {Camera::Missing, "cámara"}, {Camera::Unsupported, "navegador"}};
  for (auto [why, says] : cases) {
    SCOPED_TRACE(static_cast<int>(why));
    Game g(true);
    if (why == Camera::Unsupported) {  // known from the start: nothing to wait for
      g.camera() = why;
      EXPECT_EQ(g.ToPlay(), countdown);
    } else {
      g.Reading(100, 0, 0);
      g.Frames(10);      // the prompt is up (the first frame starts the round)
      g.camera() = why;  // the page's answer: then the countdown runs as always
      EXPECT_EQ(g.ToPlay(), countdown - 1);
    }
    g.Answer(true);
    g.TimeOut();
    g.NextTurn();
    EXPECT_TRUE(g.h.Find("IntroductionPanel").activeInHierarchy());
    pf::Object& notice = g.h.Find("AvisoCamara");
    EXPECT_TRUE(notice.activeInHierarchy());
    EXPECT_NE(notice.text().find(says), std::string::npos) << notice.text();
    EXPECT_EQ(g.camera(), why);
    // Asked once at most: the next round starts at once, without the camera.
    EXPECT_EQ(g.ToPlay(), countdown);
    const auto& req = g.h.device.requests;
    EXPECT_EQ(std::count(req.begin(), req.end(), "camera-open"), why == Camera::Unsupported ? 0 : 1);
    EXPECT_EQ(std::count(req.begin(), req.end(), "record-start"), 0);
  }
}

TEST(QueSoyReplay, NoMarkAndTheCameraLetGoWhenThePageDoesNotRecord) {
  for (bool refuses : {true, false}) {  // the recorder would not start; the page never answered
    SCOPED_TRACE(refuses);
    Game g(true);
    g.Reading(100, 0, 0);
    g.Frames(2);
    g.camera() = Camera::Ready;
    g.ToPlay();
    ASSERT_EQ(g.h.device.requests.back(), "record-start");
    if (refuses) g.camera() = Camera::Off;
    g.Frames(5);
    EXPECT_FALSE(g.h.Find("MarcaGrabando").activeInHierarchy());
    g.TimeOut();
    std::vector<std::string> asked;  // of the recorder, since play began
    for (const std::string& r : g.h.device.requests)
      if (r.rfind("record-", 0) == 0) asked.push_back(r);
    const std::vector<std::string> want =
        refuses ? std::vector<std::string>{"record-start"} : std::vector<std::string>{"record-start", "record-drop"};
    EXPECT_EQ(asked, want);  // nothing left open
    EXPECT_EQ(g.camera(), Camera::Off);
    g.Frames(1);
    EXPECT_FALSE(g.h.Find("VerRepeticion").activeInHierarchy());
  }
}

namespace {

// The category screen, with the switch as stored and what the page already
// knows of the camera; the test answers for the page.
struct Intro {
  Headless h;
  explicit Intro(const char* stored = nullptr, Camera known = Camera::Off) {
    if (stored) h.store().SetString(quesoy::kRecordKey, stored);
    h.cameraAnswer.reset();
    h.app().input().camera = known;
    h.app().LoadScene("Que soy intro");
    h.Frame();
    h.Frame();
  }
  Camera& camera() { return h.app().input().camera; }
  bool on() { return h.Find("Grabando").activeSelf(); }
  std::string note() { return h.Find("GrabarNota").text(); }
  bool warns() { return h.Find("GrabarNota").style().find("qs-why") != std::string::npos; }
  int asked() {
    const auto& r = h.device.requests;
    return static_cast<int>(std::count(r.begin(), r.end(), "camera-check"));
  }
};

bool Says(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(QueSoyReplay, SwitchingOnAsksForTheCameraOnTheIntroAndSaysWhyItWentOff) {
  struct Case {
    Camera answer;
    bool staysOn;
    const char* says;
  };
  const Case cases[] = {{Camera::Ready, true, "micrófono"},
                        {Camera::Refused, false, "No diste permiso para la cámara"},
                        {Camera::Missing, false, "no tiene cámara de adelante"},
                        {Camera::Unsupported, false, "navegador no sabe grabar"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    Intro i;
    EXPECT_TRUE(Says(i.note(), "Usa la cámara y el micrófono"));
    EXPECT_TRUE(Says(i.note(), "El video queda en este celu"));
    i.h.Tap("GrabarRonda");  // asked in the tap, where the browser may ask the players
    EXPECT_EQ(i.h.device.requests, std::vector<std::string>{"camera-check"});
    EXPECT_TRUE(i.on());
    i.h.RunFor(1);  // the players think it over
    EXPECT_EQ(i.asked(), 1);
    EXPECT_TRUE(Says(i.note(), "Esperando el permiso"));
    i.camera() = c.answer;
    i.h.Frame();
    EXPECT_EQ(i.on(), c.staysOn);
    EXPECT_EQ(i.h.store().GetInt(quesoy::kRecordKey), c.staysOn ? 1 : 0);
    EXPECT_TRUE(Says(i.note(), c.says)) << i.note();
    EXPECT_EQ(i.warns(), !c.staysOn);
    if (c.staysOn) {
      EXPECT_EQ(i.camera(), Camera::Off);  // the page let it go: nothing open until the round
    }
    // Tapped again: asked again (it may be allowed now), except where it cannot record at all.
    i.h.Tap("GrabarRonda");
    i.h.Frame();
    EXPECT_EQ(i.asked(), c.staysOn || c.answer == Camera::Unsupported ? 1 : 2);
    EXPECT_EQ(i.on(), !c.staysOn && c.answer != Camera::Unsupported);
  }

  // Turned off again while the browser asks: the answer no longer counts.
  Intro i;
  i.h.Tap("GrabarRonda");
  i.h.Frame();
  i.h.Tap("GrabarRonda");
  EXPECT_EQ(i.h.device.requests, (std::vector<std::string>{"camera-check", "record-drop"}));
  EXPECT_FALSE(i.on());
  EXPECT_EQ(i.camera(), Camera::Off);
  EXPECT_FALSE(i.warns());
}

TEST(QueSoyReplay, AStoredSwitchTurnsOffOnTheIntroWhenThePageKnowsTheCameraCannot) {
  struct Case {
    const char* stored;  // as this or an older build wrote it
    Camera known;        // a browser that cannot record, a camera refused before, or nothing
    bool on;
    const char* says;
  };
  const Case cases[] = {{"1", Camera::Off, true, "Usa la cámara"},
                        {"1", Camera::Unsupported, false, "navegador no sabe grabar"},
                        {"1", Camera::Refused, false, "No diste permiso"},
                        {"1", Camera::Missing, false, "cámara de adelante"},
                        {"0", Camera::Refused, false, "Usa la cámara"},
                        {"2", Camera::Off, false, "Usa la cámara"},
                        {nullptr, Camera::Unsupported, false, "Usa la cámara"},
                        {"1", Camera::Replay, true, "Usa la cámara"}};  // what a round left: let go by the page
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "-") + " " + std::to_string(static_cast<int>(c.known)));
    Intro i(c.stored, c.known);
    EXPECT_EQ(i.on(), c.on);
    EXPECT_TRUE(Says(i.note(), c.says)) << i.note();
    EXPECT_EQ(i.asked(), 0);  // nothing opens by itself
    if (!c.on && c.stored && std::string(c.stored) == "1") {
      EXPECT_EQ(i.h.store().GetString(quesoy::kRecordKey), "0");
    }
  }
  // The page finds a refusal after the screen opened (the browser remembers one).
  Intro i("1");
  ASSERT_TRUE(i.on());
  i.camera() = Camera::Refused;
  i.h.Frame();
  EXPECT_FALSE(i.on());
  EXPECT_TRUE(Says(i.note(), "No diste permiso")) << i.note();
}
