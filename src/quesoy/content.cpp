/*
 * Turns the eight word lists into compile-time constants and hands them out by category number.
 * Each .inc file fills an array of string literals, which pf::JoinTexts makes into one constant.
 * CategoryWords unpacks these with pf::TextList on its first call and from then on returns
 * references to the same static lists.
 */
#include "quesoy/quesoy.h"

#include "platform/texts.h"

namespace quesoy {

namespace {
constexpr const char* kAnimalesItems[] = {
#include "content/quesoy/animales.inc"
};
constexpr auto kAnimales = pf::JoinTexts<kAnimalesItems>();
constexpr const char* kComidasItems[] = {
#include "content/quesoy/comidas.inc"
};
constexpr auto kComidas = pf::JoinTexts<kComidasItems>();
constexpr const char* kLugaresItems[] = {
#include "content/quesoy/lugares.inc"
};
constexpr auto kLugares = pf::JoinTexts<kLugaresItems>();
constexpr const char* kPeliculasItems[] = {
#include "content/quesoy/peliculas.inc"
};
constexpr auto kPeliculas = pf::JoinTexts<kPeliculasItems>();
constexpr const char* kZarpadosItems[] = {
#include "content/quesoy/zarpados.inc"
};
constexpr auto kZarpados = pf::JoinTexts<kZarpadosItems>();
constexpr const char* kObjetosItems[] = {
#include "content/quesoy/objetos.inc"
};
constexpr auto kObjetos = pf::JoinTexts<kObjetosItems>();
constexpr const char* kMarcasItems[] = {
#include "content/quesoy/marcas.inc"
};
constexpr auto kMarcas = pf::JoinTexts<kMarcasItems>();
constexpr const char* kPersonajesItems[] = {
#include "content/quesoy/personajes.inc"
};
constexpr auto kPersonajes = pf::JoinTexts<kPersonajesItems>();
}  // namespace

const std::vector<std::string>& CategoryWords(int category) {
  // The order must match kCategories in quesoy.cpp, because initiateLists pairs the two by index.
  static const std::vector<std::string> lists[] = {pf::TextList(kAnimales), pf::TextList(kComidas),  pf::TextList(kLugares),
                                                   pf::TextList(kPeliculas), pf::TextList(kZarpados), pf::TextList(kObjetos),
                                                   pf::TextList(kMarcas),    pf::TextList(kPersonajes)};
  static const std::vector<std::string> none;
  // A number outside 0 to 7, such as -1 or 8, gets the empty list. The 8 has to follow the array's
  // length.
  return category >= 0 && category < 8 ? lists[category] : none;
}

}  // namespace quesoy
