#include "quesoy/quesoy.h"

namespace quesoy {

namespace {
const char* const kAnimales[] = {
#include "content/quesoy/animales.inc"
};
const char* const kComidas[] = {
#include "content/quesoy/comidas.inc"
};
const char* const kLugares[] = {
#include "content/quesoy/lugares.inc"
};
const char* const kPeliculas[] = {
#include "content/quesoy/peliculas.inc"
};
const char* const kZarpados[] = {
#include "content/quesoy/zarpados.inc"
};
const char* const kObjetos[] = {
#include "content/quesoy/objetos.inc"
};
const char* const kMarcas[] = {
#include "content/quesoy/marcas.inc"
};
const char* const kPersonajes[] = {
#include "content/quesoy/personajes.inc"
};
template <size_t N>
std::vector<std::string> List(const char* const (&items)[N]) {
  return std::vector<std::string>(items, items + N);
}
}  // namespace

const std::vector<std::string>& CategoryWords(int category) {
  static const std::vector<std::string> lists[] = {List(kAnimales), List(kComidas),  List(kLugares),
                                                   List(kPeliculas), List(kZarpados), List(kObjetos),
                                                   List(kMarcas),    List(kPersonajes)};
  static const std::vector<std::string> none;
  return category >= 0 && category < 8 ? lists[category] : none;
}

}  // namespace quesoy
