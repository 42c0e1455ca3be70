/*
 * Writes preferences to a real folder and reads them back through a newly opened PrefsFile, so the
 * checks see what reached the disk and not what an object remembers. The last test does so across
 * processes: a forked child commits until it is killed, and the parent inspects what it left.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "platform/storage/PrefsFile.h"

namespace zd {
namespace {

const Key<int> kCoins{"Coins"}, kSpent{"Spent"};

struct PrefsFileTest : testing::Test {
  ~PrefsFileTest() override { std::filesystem::remove_all(folder); }
  Prefs Reopened() const { return PrefsFile::Open(folder).file->Committed(); }

  // The process id keeps parallel runs apart. The path is fixed before any fork, so a child writes
  // to its parent's folder.
  const std::filesystem::path folder = testing::TempDir() + "zandrift-prefs-" + std::to_string(getpid());
};

TEST_F(PrefsFileTest, KeepsEachValueWithItsType) {
  Prefs prefs;
  prefs.Set(kCoins, -3);
  prefs.Set(Key<float>{"Whole"}, 2);
  prefs.Set(Key<std::string>{"Name"}, "007");
  EXPECT_EQ(PrefsFile::Open(folder).file->Commit(prefs), "");
  EXPECT_EQ(Reopened().All(), prefs.All());
  // A key of another type gets the fallback: the text 007 is not converted to 7.
  EXPECT_EQ(Reopened().Get(Key<int>{"Name"}, 19), 19);
}

TEST_F(PrefsFileTest, ADamagedFileIsSetAsideAndAnUnusableFolderRefused) {
  std::filesystem::create_directories(folder);
  const std::string rubbish(4096, 'x');
  std::ofstream(folder / "profile.db") << rubbish;
  const PrefsFile::Opened opened = PrefsFile::Open(folder);
  EXPECT_TRUE(opened.file);
  EXPECT_NE(opened.problem, "");
  EXPECT_EQ(std::filesystem::file_size(folder / "profile.db.damaged-1"), rubbish.size());
  // Here profile.db is a file, so no folder can exist below it.
  EXPECT_FALSE(PrefsFile::Open(folder / "profile.db" / "below").file);
}

TEST_F(PrefsFileTest, BeingKilledLeavesAWholeCommit) {
  for (int round = 0; round < 10; ++round) {
    int confirmations[2];
    ASSERT_EQ(pipe(confirmations), 0);
    const pid_t writer = fork();
    if (writer == 0) {
      const auto file = PrefsFile::Open(folder).file;
      Prefs prefs = file->Committed();
      for (int purchase = 0; purchase < 10000; ++purchase) {
        prefs.Add(kCoins, -1);
        prefs.Add(kSpent, 1);
        const int spent = prefs.Get(kSpent);
        if (!file->Commit(prefs).empty() || write(confirmations[1], &spent, sizeof spent) < 0) break;
      }
      // _exit skips destructors, so the child does not remove the folder through the fixture.
      _exit(1);
    }
    // With the parent's copy of the write end closed, read returns 0 if the child dies early
    // instead of waiting for ever.
    close(confirmations[1]);
    int confirmed = 0;
    ASSERT_GT(read(confirmations[0], &confirmed, sizeof confirmed), 0);
    usleep(round * 370);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(confirmations[0]);
    const Prefs prefs = Reopened();
    // This is the round's first confirmation; later commits may have raised the total, hence at
    // least.
    EXPECT_GE(prefs.Get(kSpent), confirmed);
    EXPECT_EQ(prefs.Get(kCoins), -prefs.Get(kSpent));
  }
}

}  // namespace
}  // namespace zd
