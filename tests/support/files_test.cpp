/*
 * Real files and links in a scratch folder show how files are identified, how failures are worded,
 * and that a replacement leaves either the old contents or the complete new ones.
 */
#include "support/files.h"

#include <gmock/gmock.h>

#include "support/failure.h"
#include "tests/harness/harness.h"

namespace kelpo::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST(Files, IdentityDoesNotDependOnSpelling) {
  const ScratchFolder folder;
  writeFile("A", "");
  writeFile("B", "");
  fs::create_hard_link("A", "HARD");
  fs::create_symlink("A", "SOFT");
  // The link's target never exists, so identity has to be settled from the resolved path alone.
  fs::create_symlink("FUTURE", "DANGLING");
  for (const char* name : {"./A", "HARD", "SOFT"}) EXPECT_TRUE(sameFile("A", name)) << name;
  EXPECT_TRUE(sameFile("DANGLING", "./FUTURE"));
  EXPECT_FALSE(sameFile("A", "B"));
  EXPECT_FALSE(sameFile("FUTURE", "OTHER"));
}

TEST(Files, AFailureNamesTheFileAndTheCause) {
  const ScratchFolder folder;
  EXPECT_THAT(fatalErrorOf([] { RecordReader("NONE"); }), HasSubstr("open \"NONE\": No such file"));
  // A directory can be opened, so the failure appears only at the first read.
  EXPECT_THAT(fatalErrorOf([] { RecordReader(".").nextLine(); }), HasSubstr("cannot read \".\""));
  EXPECT_THAT(fatalErrorOf([] { OutputFile("NONE/A"); }), HasSubstr("cannot create \"NONE/A\""));
  // Not every system has this device, whose writes fail for lack of space. Buffering delays that
  // failure until close.
  if (!fs::exists("/dev/full")) return;
  OutputFile full("/dev/full");
  full.writeLine("held back until the file is closed");
  EXPECT_THAT(fatalErrorOf([&] { full.close(); }), HasSubstr("No space left"));
}

TEST(Files, AReplacementIsCompleteOrDoesNotHappen) {
  const ScratchFolder folder;
  writeFile("A", "old");
  // This name could clash with a replacement's temporary file, so it must survive both attempts
  // untouched.
  writeFile("A.part1", "not ours");
  fs::create_symlink("A", "LINK");
  const auto failHalfway = [](LineWriter& file) {
    file.writeLine("half");
    throw FatalError("stop");
  };
  EXPECT_THROW(replaceFile("A", failHalfway), FatalError);
  EXPECT_EQ(readFile("A"), "old");

  replaceFile("LINK", [](LineWriter& file) { file.write("('new',/)"); });
  // The slash closes the line "new" and the end of the layout closes an empty one. Writing through
  // LINK has changed A.
  EXPECT_EQ(readFile("A"), "new\r\n\r\n");
  EXPECT_EQ(readFile("A.part1"), "not ours");
  // No temporary file remains, even from the attempt that threw.
  EXPECT_EQ(folder.names(), (Lines{"A", "A.part1", "LINK"}));
}

}  // namespace
}  // namespace kelpo::test
