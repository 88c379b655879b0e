// Reading a file from outside: the kinds of file refused, and lines read whole up to the bound
// and refused beyond it, wherever they fall against the reader's buffer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/common/input_file.h"

namespace kw58::host {
namespace {

namespace fs = std::filesystem;

// Each test works in a fresh directory of its own, so fixed names such as t.txt cannot collide
// between tests or parallel runs.
class InputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/kw58-input-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    directory_ = pattern;
  }
  void TearDown() override { fs::remove_all(directory_); }

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = directory_ + "/" + name;
    // The temporary stream is closed at the end of this statement, so the text is on file before
    // the path is handed out. Opening also truncates, which lets the cases reuse one name.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Every line of the file, or the message that stopped the reading after them.
  static std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    try {
      InputFile file(path, "the test file");
      LineReader reader(file, "t");
      while (const std::optional<std::string_view> line = reader.next()) lines.emplace_back(*line);
    } catch (const InputFileError& error) {
      // Turning the exception into a last entry lets one comparison check the lines read before
      // the error, the message and that nothing followed it.
      lines.push_back(std::string("error: ") + error.what());
    }
    return lines;
  }

  std::string directory_;
};

TEST_F(InputFileTest, LinesUpToTheBoundAreReadWholeAndALongerOneIsRefused) {
  // The bound counts the line's own bytes and not its newline: this text plus "\n" must still be
  // read.
  const std::string longest(kLongestLine, 'a');
  const std::string tooLong(kLongestLine + 1, 'b');
  // Just short of the reader's buffer, so the next line starts across a refill.
  const std::string filler(kLongestLine - 3, 'c');
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
  };
  // The number in the message is that of the refused line, counted from 1, so the long line after
  // "first" is reported as t:2.
  const std::vector<Case> kCases = {
      {"empty", "", {}},
      {"no newline at the end", "one\ntwo", {"one", "two"}},
      {"empty lines", "\n\nx\n", {"", "", "x"}},
      {"the longest line, then another", longest + "\nz\n", {longest, "z"}},
      {"the longest line without a newline", longest, {longest}},
      {"one byte more",
       "first\n" + tooLong + "\n",
       {"first", "error: t:2: the line is longer than 65536 bytes"}},
      {"one byte more at the end of the file",
       tooLong,
       {"error: t:1: the line is longer than 65536 bytes"}},
      {"lines across refills",
       filler + "\n" + filler + "\n" + filler + "\nend",
       {filler, filler, filler, "end"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readLines(write("t.txt", c.text)), c.lines);
  }
}

TEST_F(InputFileTest, OnlyARegularFileOrAFifoIsRead) {
  const std::string fifo = directory_ + "/f";
  // No process has this FIFO open for writing, so an ordinary blocking open for reading would wait
  // forever; the refusal must come without one.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::string path;
    InputFile::Fifo fifo;
    std::string message;
  };
  const Case kCases[] = {
      {"a directory", directory_, InputFile::Fifo::Stream, directory_ + ": is a directory"},
      {"a device", "/dev/zero", InputFile::Fifo::Stream, "/dev/zero: is a device, not a file"},
      {"a FIFO where none is wanted", fifo, InputFile::Fifo::Refused,
       fifo + ": is a FIFO, not a file"},
      {"nothing", directory_ + "/none", InputFile::Fifo::Stream,
       directory_ + "/none: cannot open the test file (No such file or directory)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    try {
      // The constructor itself must refuse the path, as nothing is read here.
      InputFile file(c.path, "the test file", c.fifo);
      ADD_FAILURE() << "opened";
    } catch (const InputFileError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST_F(InputFileTest, ARegularFileReadsAgainFromItsStartAndReadAtMostStopsPastItsLimit) {
  InputFile file(write("r.txt", "a\nb\n"), "the test file");
  LineReader reader(file, "r");
  ASSERT_EQ(reader.next(), "a");
  reader.rewind();
  EXPECT_EQ(reader.next(), "a");
  EXPECT_EQ(reader.lineNumber(), 1);
  InputFile small(write("s.txt", "12345"), "the test file");
  // The limit is inclusive. Exactly five bytes come back whole, while a sixth gives no value at
  // all, not the first five.
  EXPECT_EQ(small.readAtMost(5), "12345");
  InputFile large(write("l.txt", "123456"), "the test file");
  EXPECT_EQ(large.readAtMost(5), std::nullopt);
}

}  // namespace
}  // namespace kw58::host
