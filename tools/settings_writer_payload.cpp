// The value the settings writer stores for a generation (shared with its test).
#include <string>

std::string Payload(int gen) {
  std::string s;
  for (int i = 0; i < 400; ++i) s += "Frase " + std::to_string(gen) + "-" + std::to_string(i) + "#";
  return s;
}
