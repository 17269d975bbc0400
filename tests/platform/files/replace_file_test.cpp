#include "platform/files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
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

// A device in the file's place (here a null device of our own, as /dev/null or /dev/full would
// be) is written into and stays a device: a root user's rename would replace it for the whole
// machine.
TEST(ReplaceFile, WritesIntoADeviceInsteadOfReplacingIt) {
    TempDir dir;
    const fs::path device = dir.Path() / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot make a device node here (not root)";
    const platform::Status s = platform::ReplaceFile(device, "into the device");
    // A folder mounted without devices refuses to open it: still not replaced.
    if (!s) EXPECT_NE(s.Message().find("cannot open"), std::string::npos) << s.Message();
    EXPECT_TRUE(fs::is_character_file(device));
}

TEST(ReplaceFile, RefusesAFolderInTheFilesPlace) {
    TempDir dir;
    const platform::Status s = platform::ReplaceFile(dir.Path(), "x");
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("it is a folder"), std::string::npos) << s.Message();
    EXPECT_TRUE(fs::is_directory(dir.Path()));
}

}  // namespace

namespace {

std::size_t Temporaries(const fs::path& folder) {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

// Writers killed mid-write leave their temporaries; the next write removes those of writers that
// no longer run, and none of a writer still running.
TEST(ReplaceFile, RemovesTheTemporariesOfKilledWritersButNotOfLiveOnes) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.json";
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (;;) (void)platform::ReplaceFile(file, std::string(64 * 1024, 'x'));
        }
        ::usleep(static_cast<useconds_t>(200 + (kill * 37) % 900));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    std::ofstream(dir.Path() / ("prefs.json.tmp-" + std::to_string(::getpid()) + "-live00"))
        << "a write of ours in progress";
    ASSERT_EQ(platform::ReplaceFile(file, "last").Message(), "");
    EXPECT_EQ(Temporaries(dir.Path()), 1u) << "only the live writer's temporary stays";
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    EXPECT_EQ(read.str(), "last");
}

}  // namespace
