// Yo nunca: the category screen, the game screen and the editor of the
// players' own statements.
#pragma once

#include <span>

#include "platform/app.h"
#include "yonunca/lists.h"

namespace yonunca {

class YNSelectOption : public pf::Component {
 public:
  std::vector<pf::Object*> ticks;  // Barderos, Sexuales, Alcoholicos, Tranquilos
  pf::Object* level = nullptr;     // the night's level, at the top
  pf::Object* sexuales = nullptr;  // the Sexuales button, which Tranqui locks
  pf::Object* sexualesIcon = nullptr;  // a padlock while locked
  pf::Object* subtitle = nullptr;
  pf::Object* notice = nullptr;  // in the subtitle's place: why Sexuales stays off

  void Start() override;
  void Update() override;
  void BarderosSelected() { Toggle(shared().barderos, 0, false); }
  // In Tranqui it stays off and says why; the player's own choice is kept for Picante.
  void SexualesSelected();
  void AlcoholicosSelected() { Toggle(shared().alcoholicos, 2, true); }
  void TranquilosSelected() { Toggle(shared().tranquilos, 3, true); }
  void ComenzarSelected();
  void CreateYN() { app().LoadScene("CreateYN"); }
  void BackButton() { app().LoadScene("Menu"); }
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  YNShared& shared() { return app().state<YNShared>(); }
  void Toggle(bool& flag, int tick, bool vibrate);
};

class YNController : public pf::Component {
 public:
  pf::Object* text = nullptr;
  int random = 0;
  int amountPlayed = 0;
  std::vector<std::string> GeneralList;
  std::vector<int> AppearedNumbers;
  pf::Object* MainCamera = nullptr;

  void Start() override;
  void Update() override;
  void initiateLists();
  void NextButton();
  void BackButton();
  void CreateYN();
  bool Receive(std::string_view m, const pf::Arg&) override;

 private:
  YNShared& shared() { return app().state<YNShared>(); }
  // Indices not yet shown in this pass; a draw takes one uniformly.
  std::vector<int> unseen_;
};

class CreateYN : public pf::Component {
 public:
  pf::Object* inputfield = nullptr;
  pf::Object* notice = nullptr;  // tells the player what happened
  std::string newYN;

  void BAdd();
  void BDelete();
  void BShowList();
  void BCompartir();  // the statements as a link, those that can travel
  void BackButton() { app().LoadScene("Yo nunca intro"); }
  void OnTyped(const std::string& typed);
  bool Receive(std::string_view m, const pf::Arg& arg) override;

 private:
  void Tell(const std::string& message, bool problem);
};

class ScrollScript : public pf::Component {
 public:
  pf::Object* scrollView = nullptr;
  pf::Object* scrollContent = nullptr;
  pf::Object* rowTemplate = nullptr;
  pf::Object* emptyText = nullptr;

  void Start() override;
  void GenerateItem(int itemNumber, const std::string& statement);
  void BackButton() { app().LoadScene("CreateYN"); }
  bool Receive(std::string_view m, const pf::Arg&) override;
};

class DeleteButton : public pf::Component {
 public:
  static constexpr bool kCloneable = true;  // each row of the list is a copy of a template row
  int indexYN = 0;
  std::string Personalizados;

  void DeleteItem();
  bool Receive(std::string_view m, const pf::Arg&) override;
};

void Register(pf::SceneTable& table);

// Statements from a link, added after the players' own and kept, those they
// have already (case and accents aside) left out; the line that says how it went.
std::string AddReceived(pf::App& app, const std::vector<std::string>& statements);

// The built-in lists, in content order.
const std::vector<std::string>& BarderosContent();
const std::vector<std::string>& SexualesContent();
const std::vector<std::string>& AlcoholicosContent();
const std::vector<std::string>& TranquilosContent();
// Their Tranqui marks, one per statement in the same order: true for those
// the Tranqui level deals.
std::span<const bool> BarderosTranqui();
std::span<const bool> SexualesTranqui();
std::span<const bool> AlcoholicosTranqui();
std::span<const bool> TranquilosTranqui();

}  // namespace yonunca
