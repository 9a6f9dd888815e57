// Writes the settings file over and over, a new generation each time, until
// it is killed: settings_writer PATH. Used to show that a crash at any
// moment leaves a whole file behind.
#include <string>

#include "platform/settings.h"

std::string Payload(int gen);  // settings_writer_payload.cpp

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  pf::FileSettings store(argv[1]);
  for (int gen = store.GetInt("LaunchCount") + 1;; ++gen) {
    store.SetString("Personalizados", std::to_string(gen) + "|" + Payload(gen));
    store.SetInt("LaunchCount", gen);
  }
}
