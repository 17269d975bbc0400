/*
 * Holds one process-wide record of the match being played and turns it into a replay file when the
 * process fails. Install makes SaveMatch the fatal handler, Watch fills or clears the record under
 * its lock, and SaveMatch reads it from there. The deck is only borrowed, so Watch has to be
 * called with null before the deck goes away.
 */
#include "black_box.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "platform/log/fatal.h"

namespace vyr_app {

namespace {

// The lock guards both other members; the header means something only while deck is set.
struct Watched {
    std::mutex lock;
    const platform::InputTapeDeck* deck = nullptr;
    VYR::Content::ReplayFile header;
};

Watched& State() {
    static Watched* watched = new Watched;  // never destroyed: a crash may come at exit
    return *watched;
}

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so the loop goes on from what is done. An error
        // ends it and leaves the part already written.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// Best effort in a broken process: no lock is waited for (the crash may hold it), the file is
// written with plain system calls.
void SaveMatch(const char* what) {
    Watched& w = State();
    // If another thread is inside Watch at this moment, no replay is saved.
    if (!w.lock.try_lock()) return;
    const platform::InputTapeDeck* deck = w.deck;
    if (!deck) {
        w.lock.unlock();
        return;
    }
    // The tape goes into a copy; the watched header stays as it was.
    VYR::Content::ReplayFile replay = w.header;
    replay.tape = deck->Tape();
    const std::filesystem::path folder = BlackBox::Folder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / ("crash-" + std::to_string(std::time(nullptr)) +
                                                 "-" + std::to_string(::getpid()) + ".vyrr");
    // O_EXCL refuses an existing name, so an earlier crash file is not overwritten. The process id
    // keeps two processes that crash in the same second apart.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        WriteAll(fd, VYR::Content::FormatReplay(replay));
        ::close(fd);
        const std::string line = "vyr: " + std::string(what) + ": the match so far is in " +
                                 file.string() + " (vyr " + replay.recorder + " --replay " +
                                 file.string() + ")\n";
        WriteAll(STDERR_FILENO, line);
    }
    w.lock.unlock();
}

}  // namespace

void BlackBox::Install() {
    platform::SetFatalHandler(SaveMatch);
    platform::CatchFatalSignals();
}

void BlackBox::Watch(const platform::InputTapeDeck* deck, VYR::Content::ReplayFile header) {
    Watched& w = State();
    const std::lock_guard<std::mutex> guard(w.lock);
    w.deck = deck;
    w.header = deck ? std::move(header) : VYR::Content::ReplayFile{};
}

std::filesystem::path BlackBox::Folder() {
    // Only an absolute path counts: "/data/state" gives /data/state/vyr/crashes, while "state"
    // falls through to HOME.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/')
        return std::filesystem::path(state) / "vyr" / "crashes";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "state" / "vyr" / "crashes";
    return std::filesystem::temp_directory_path() / "vyr-crashes";
}

}  // namespace vyr_app
