#include "platform/files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <sstream>

#include "../../support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(ReplaceFile, PublishesTheWholeTextAndLeavesNoTemporary) {
    TempDir dir;
    const fs::path file = dir.Path() / "a.txt";
    std::ofstream(file) << "old";
    ASSERT_EQ(platform::ReplaceFile(file, "new text").Message(), "");
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    EXPECT_EQ(read.str(), "new text");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// A pipe (like /dev/null or /dev/full, which a root user's rename would otherwise replace for
// the whole machine) is written into and stays what it is.
TEST(ReplaceFile, WritesIntoAPipeInsteadOfReplacingIt) {
    TempDir dir;
    const fs::path pipe = dir.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::future<std::string> reader = std::async(std::launch::async, [&pipe] {
        std::stringstream read;
        read << std::ifstream(pipe).rdbuf();
        return read.str();
    });
    EXPECT_EQ(platform::ReplaceFile(pipe, "through the pipe").Message(), "");
    EXPECT_EQ(reader.get(), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(ReplaceFile, RefusesAFolderInTheFilesPlace) {
    TempDir dir;
    const platform::Status s = platform::ReplaceFile(dir.Path(), "x");
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("it is a folder"), std::string::npos) << s.Message();
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

}  // namespace
