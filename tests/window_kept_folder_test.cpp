// The kept game's folder on either system, in a folder named ゲーム: made when missing, locked
// against a second holder while the first keeps it, and its files created new, renamed over one
// another and read by name.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "host/platform/kept_folder.h"
#include "host/platform/utf8_path.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

class KeptFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = kw58::testing::scratchFolder("kw58-kept-folder");
    folder_ = root_.string() + "/ゲーム/kw58";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
  std::string folder_;
};

TEST_F(KeptFolderTest, IsMadeAndLockedAgainstASecondHolder) {
  std::optional<KeptFolder> first(std::in_place, folder_, "last.lock");
  EXPECT_TRUE(fs::is_directory(pathFromUtf8(folder_)));
  try {
    KeptFolder second(folder_, "last.lock");
    ADD_FAILURE() << "a second holder took the lock";
  } catch (const KeptGameUnavailable& refused) {
    EXPECT_NE(std::string(refused.what()).find("another kw58 keeps its game in "),
              std::string::npos)
        << refused.what();
  }
  first.reset();
  EXPECT_NO_THROW(KeptFolder(folder_, "last.lock")) << "the lock outlived its holder";
}

TEST_F(KeptFolderTest, FilesAreMadeNewRenamedOverTheKeptOneAndReadByName) {
  const KeptFolder folder(folder_, "last.lock");
  EXPECT_EQ(folder.openForReading("last.kw58"), -1);
  EXPECT_EQ(errno, ENOENT);

  for (const std::string text : {"first record\n", "second record\r\n"}) {
    const int fd = folder.createNew("last.kw58.new");
    ASSERT_GE(fd, 0);
    EXPECT_EQ(folder.createNew("last.kw58.new"), -1) << "made new twice";
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // Taken over while still open, as the kept game's record is.
    EXPECT_TRUE(folder.rename("last.kw58.new", "last.kw58")) << std::strerror(errno);
    ::close(fd);
    EXPECT_EQ(kw58::testing::readFile(pathFromUtf8(folder_ + "/last.kw58")), text);
  }
  const int reading = folder.openForReading("last.kw58");
  ASSERT_GE(reading, 0);
  char buffer[64];
  // Binary: the CR LF comes back as written.
  const ssize_t read = ::read(reading, buffer, sizeof buffer);
  EXPECT_EQ(std::string(buffer, read > 0 ? static_cast<std::size_t>(read) : 0),
            "second record\r\n");
  ::close(reading);

  folder.remove("last.kw58");
  EXPECT_FALSE(fs::exists(pathFromUtf8(folder_ + "/last.kw58")));
}

}  // namespace
}  // namespace kw58::host
