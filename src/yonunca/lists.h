// Class-wide fields of the Yo nunca game: the category flags and the
// statement lists, the players' own statements among them. One set per run.
#pragma once

#include <string>
#include <vector>

namespace yonunca {

struct YNShared {
  bool barderos = true;
  bool sexuales = true;  // the player's choice: Tranqui leaves the category out whatever it says
  bool alcoholicos = true;
  bool tranquilos = true;
  bool personalizados = true;  // the players' own statements are always dealt
  std::vector<std::string> Barderos, Sexuales, Alcoholicos, Tranquilos;
  std::vector<std::string> Personalizados;
};

// The stored form of the players' statements: each followed by "#".
constexpr const char* kCustomKey = "Personalizados";
std::vector<std::string> SplitCustom(const std::string& stored);
std::string JoinCustom(const std::vector<std::string>& statements);

}  // namespace yonunca
