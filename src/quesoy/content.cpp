/*
 * Holds the words of eight categories and one yes-or-no mark for each word, taken from .inc files
 * at compile time. Each word array is joined into a single run of characters, which CategoryWords
 * splits into strings on its first call; the marks need no such step, and CategoryTranqui gives a
 * view straight onto them. The two functions share the category number and the order of words, so
 * mark i of a category belongs to word i of the same category.
 */
#include "quesoy/quesoy.h"

#include <iterator>

#include "platform/texts.h"

namespace quesoy {

namespace {
constexpr const char* kAnimalesItems[] = {
#include "content/quesoy/animales.inc"
};
// Joining adds one NUL per word, so words of 4 and 5 bytes take 11 in the run.
constexpr auto kAnimales = pf::JoinTexts<kAnimalesItems>();
constexpr bool kAnimalesTranqui[] = {
#include "content/quesoy/animales.tranqui.inc"
};
// Only the counts are compared. A word inserted in the middle of its list needs its mark inserted
// at the same place, since a mark added at the end would compile and shift the others.
static_assert(std::size(kAnimalesTranqui) == std::size(kAnimalesItems), "one Tranqui mark per Animales word");
constexpr const char* kComidasItems[] = {
#include "content/quesoy/comidas.inc"
};
constexpr auto kComidas = pf::JoinTexts<kComidasItems>();
constexpr bool kComidasTranqui[] = {
#include "content/quesoy/comidas.tranqui.inc"
};
static_assert(std::size(kComidasTranqui) == std::size(kComidasItems), "one Tranqui mark per Comidas word");
constexpr const char* kLugaresItems[] = {
#include "content/quesoy/lugares.inc"
};
constexpr auto kLugares = pf::JoinTexts<kLugaresItems>();
constexpr bool kLugaresTranqui[] = {
#include "content/quesoy/lugares.tranqui.inc"
};
static_assert(std::size(kLugaresTranqui) == std::size(kLugaresItems), "one Tranqui mark per Lugares word");
constexpr const char* kPeliculasItems[] = {
#include "content/quesoy/peliculas.inc"
};
constexpr auto kPeliculas = pf::JoinTexts<kPeliculasItems>();
constexpr bool kPeliculasTranqui[] = {
#include "content/quesoy/peliculas.tranqui.inc"
};
static_assert(std::size(kPeliculasTranqui) == std::size(kPeliculasItems), "one Tranqui mark per Peliculas word");
constexpr const char* kZarpadosItems[] = {
#include "content/quesoy/zarpados.inc"
};
constexpr auto kZarpados = pf::JoinTexts<kZarpadosItems>();
constexpr bool kZarpadosTranqui[] = {
#include "content/quesoy/zarpados.tranqui.inc"
};
static_assert(std::size(kZarpadosTranqui) == std::size(kZarpadosItems), "one Tranqui mark per Zarpados word");
constexpr const char* kObjetosItems[] = {
#include "content/quesoy/objetos.inc"
};
constexpr auto kObjetos = pf::JoinTexts<kObjetosItems>();
constexpr bool kObjetosTranqui[] = {
#include "content/quesoy/objetos.tranqui.inc"
};
static_assert(std::size(kObjetosTranqui) == std::size(kObjetosItems), "one Tranqui mark per Objetos word");
constexpr const char* kMarcasItems[] = {
#include "content/quesoy/marcas.inc"
};
constexpr auto kMarcas = pf::JoinTexts<kMarcasItems>();
constexpr bool kMarcasTranqui[] = {
#include "content/quesoy/marcas.tranqui.inc"
};
static_assert(std::size(kMarcasTranqui) == std::size(kMarcasItems), "one Tranqui mark per Marcas word");
constexpr const char* kPersonajesItems[] = {
#include "content/quesoy/personajes.inc"
};
constexpr auto kPersonajes = pf::JoinTexts<kPersonajesItems>();
constexpr bool kPersonajesTranqui[] = {
#include "content/quesoy/personajes.tranqui.inc"
};
static_assert(std::size(kPersonajesTranqui) == std::size(kPersonajesItems), "one Tranqui mark per Personajes word");
}  // namespace

const std::vector<std::string>& CategoryWords(int category) {
  // The position here is the category number, from 0 for Animales to 7 for Personajes, and must
  // match the order of marks in CategoryTranqui. The lists are built once and stay until the
  // program ends, so callers may keep the reference.
  static const std::vector<std::string> lists[] = {pf::TextList(kAnimales), pf::TextList(kComidas),  pf::TextList(kLugares),
                                                   pf::TextList(kPeliculas), pf::TextList(kZarpados), pf::TextList(kObjetos),
                                                   pf::TextList(kMarcas),    pf::TextList(kPersonajes)};
  // Gives the returned reference something lasting to refer to when the number is out of range.
  static const std::vector<std::string> none;
  // The bound is written out: a ninth category needs its entry in both tables and a new bound in
  // both functions.
  return category >= 0 && category < 8 ? lists[category] : none;
}

// Nothing is copied, and the arrays are static, so the span stays valid. A number outside 0 to 7
// gives an empty span, to match the empty word list.
std::span<const bool> CategoryTranqui(int category) {
  static constexpr std::span<const bool> marks[] = {kAnimalesTranqui, kComidasTranqui,  kLugaresTranqui,
                                                    kPeliculasTranqui, kZarpadosTranqui, kObjetosTranqui,
                                                    kMarcasTranqui,    kPersonajesTranqui};
  return category >= 0 && category < 8 ? marks[category] : std::span<const bool>{};
}

}  // namespace quesoy
