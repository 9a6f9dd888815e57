// Replays the fuzzers' seed corpus through the same targets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fuzz/targets.h"

namespace {

// Reads each file of one corpus directory as raw bytes and passes it to a fuzz target, which
// returns nothing, so a bad input shows up as a crash or an exception.
void Replay(const char* corpus, void (*target)(const uint8_t*, size_t)) {
  std::filesystem::path dir = std::filesystem::path(QP_SOURCE) / "fuzz" / "corpus" / corpus;
  ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    target(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ++files;
  }
  // An empty directory would otherwise pass with nothing replayed.
  EXPECT_GT(files, 0);
}

}  // namespace

TEST(FuzzCorpus, SettingsFile) { Replay("settings", fuzz::Settings); }
TEST(FuzzCorpus, CustomStatements) { Replay("custom", fuzz::Custom); }
TEST(FuzzCorpus, TextBridge) { Replay("text", fuzz::Text); }
TEST(FuzzCorpus, SharedLinks) { Replay("share", fuzz::Share); }
