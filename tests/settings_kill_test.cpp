// The settings file survives its writer being killed at any moment.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "platform/settings.h"

extern char** environ;
std::string Payload(int gen);  // tools/settings_writer.cpp

namespace {
// A file that is missing gives an empty string, the same as an empty one.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}
}  // namespace

TEST(SettingsFile, KilledWriterLeavesOldOrNewWhole) {
  const std::string path = ::testing::TempDir() + "/qp_kill_settings";
  std::remove(path.c_str());
  std::mt19937 rng(12345);
  int lastGen = 0, kills = 0;
  for (int round = 0; round < 200; ++round) {
    pid_t pid;
    char* args[] = {const_cast<char*>(QP_WRITER), const_cast<char*>(path.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&pid, QP_WRITER, nullptr, nullptr, args, environ), 0);
    // The varied delay lands the kill at different points of the writer's start and saves.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(200, 15000)(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    // The writer must be gone before the file is read, or it could still change it.
    waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) ++kills;

    std::string image = Read(path);
    if (image.empty()) {
      ASSERT_EQ(lastGen, 0) << "a file that existed disappeared";
      continue;
    }
    auto values = pf::FileSettings::Parse(image);
    // Writing the parsed values back must give the same bytes, which a cut-off file would not.
    ASSERT_EQ(pf::FileSettings::Serialize(values), image) << "round " << round << ": the file is not whole";
    pf::FileSettings store(path);
    int gen = store.GetInt("LaunchCount");
    std::string own = store.GetString("Personalizados");
    int ownGen = std::atoi(own.c_str());
    ASSERT_EQ(own, std::to_string(ownGen) + "|" + Payload(ownGen)) << "round " << round;
    // The two values are saved separately, so a kill between them leaves the count one behind: 6
    // beside "7|...".
    ASSERT_TRUE(gen == ownGen || gen == ownGen - 1) << gen << " vs " << ownGen;
    ASSERT_GE(gen, lastGen) << "went back in time";
    lastGen = gen;
  }
  // Every round must end by the signal; a writer that exited by itself would test nothing.
  EXPECT_GE(kills, 200);
  EXPECT_GT(lastGen, 0);
  std::remove(path.c_str());
  // A killed writer can leave its temporary file behind.
  std::remove((path + ".tmp").c_str());
}
