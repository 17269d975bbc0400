// Regression inputs from fuzzing every data loader (tests/data/corpus/<loader>/): each file must
// fail to load with a clear error (every line names the file, none runs long), or
// for the preferences give a warning and defaults, and never crash or hang.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/damage/DamageDealerCatalog.h"
#include "content/heroes/hero_file.h"
#include "content/lanes/tower_content.h"
#include "content/map/map_loader.h"
#include "core/progression/VYR_SO_LevelSystem.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/prefs/preferences.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace VYR::Controllers::Attack::Implementation;

// Loads `file` (in `folder`) the way the game does; returns the error text.
using Loader = std::function<std::string(const fs::path& folder, const std::string& file)>;

// Turns a load into plain text: the parser's own messages come back on failure and an empty string
// on success, so for a corpus file an empty result means it was wrongly accepted. T has to be
// named at the call, because it cannot be deduced from a lambda or function passed for a
// std::function.
template <class T>
std::string StoreError(const fs::path& folder, const std::string& file,
                       const std::function<T(const platform::JsonReader&)>& parse) {
    platform::AssetStore store(folder);
    auto loaded = store.Load<T>(file, parse);
    return loaded ? "" : loaded.status.Message();
}

struct CorpusCase {
    std::string loader;
    std::string file;
};
// gtest finds this overload by argument lookup and uses it to print the parameter of a failing
// case.
void PrintTo(const CorpusCase& c, std::ostream* os) {
    *os << c.loader << "/" << c.file;
}

// Picks the parser by corpus folder name. A name that matches none of the branches falls through
// to the map loader, so a new loader folder needs its own branch here, and "preferences" has to be
// dealt with before the call.
std::string LoadFile(const CorpusCase& c, const fs::path& folder) {
    if (c.loader == "heroes")
        return StoreError<VYR::Content::HeroFile>(
            folder, c.file, [](const auto& r) { return VYR::Content::ParseHeroFile(r, "Adae"); });
    if (c.loader == "levels")
        return StoreError<VYR::InGameLevels::VYR_SO_LevelSystem>(
            folder, c.file, VYR::InGameLevels::ParseLevelSystem);
    if (c.loader == "towers")
        return StoreError<VYR::Content::TowerData>(folder, c.file, VYR::Content::ParseTowerData);
    if (c.loader == "dealers")
        return StoreError<DamageDealerSet>(folder, c.file, ParseDamageDealerSet);
    if (c.loader == "units") {
        // Unit choices are parsed against a dealer set, so the real one is loaded first; any error
        // returned then comes from the corpus file. The lambda may capture by reference because
        // the load ends inside StoreError.
        platform::AssetStore data(VYR_DATA_DIR);
        auto dealers = data.Load<DamageDealerSet>("damage/dealers.json", ParseDamageDealerSet);
        EXPECT_TRUE(dealers) << dealers.status.Message();
        return StoreError<std::map<std::string, std::string>>(folder, c.file, [&](const auto& r) {
            return ParseDamageUnitChoices(r, *dealers.asset);
        });
    }
    return VYR::Content::LoadMapLayout((folder / c.file).string()).status.Message();
}

// Runs while gtest registers the tests, before any test body. A new file dropped into a loader's
// folder becomes a case without a code change.
std::vector<CorpusCase> Corpus() {
    std::vector<CorpusCase> cases;
    for (const auto& folder : fs::directory_iterator(fs::path(VYR_TEST_DATA_DIR) / "corpus"))
        for (const auto& file : fs::directory_iterator(folder.path()))
            cases.push_back({folder.path().filename().string(), file.path().filename().string()});
    // Directory iteration has no defined order; sorting by "loader/file" keeps the test order the
    // same on each machine.
    std::sort(cases.begin(), cases.end(), [](const CorpusCase& a, const CorpusCase& b) {
        return a.loader + "/" + a.file < b.loader + "/" + b.file;
    });
    return cases;
}

class DataCorpus : public ::testing::TestWithParam<CorpusCase> {};

TEST_P(DataCorpus, GivesAClearErrorAndNoCrash) {
    const CorpusCase& c = GetParam();
    const fs::path folder = fs::path(VYR_TEST_DATA_DIR) / "corpus" / c.loader;
    if (c.loader == "preferences") {
        TempDir dir;
        const fs::path file = dir.Path() / "preferences.json";
        // The preferences object gets a copy in a temporary folder, so nothing it does to its file
        // can change the corpus.
        fs::copy_file(folder / c.file, file);
        // The capture has to exist before the preferences are constructed, as that is when the
        // file is read and the warning logged.
        platform::LogCapture log;
        platform::Preferences prefs(file);
        EXPECT_TRUE(log.Contains("preferences: " + file.string()));
        EXPECT_FALSE(prefs.HasKey("GraphicsQuality"));
        return;
    }
    const std::string error = LoadFile(c, folder);
    // Has to stop here: for an empty text the loop below would not run and the final check would
    // compare 0 with 0 and pass.
    ASSERT_FALSE(error.empty()) << "accepted";
    const std::string path = (folder / c.file).string();
    std::size_t start = 0;
    // Walks the text line by line, with start just past the last newline found. For "a: x\nb: y\n"
    // it goes 0, 5, 10 and ends equal to the size; without the final newline it would stay at 5
    // against a size of 9.
    for (std::size_t end; (end = error.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = error.substr(start, end - start);
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        EXPECT_EQ(line.rfind(path + ": ", 0), 0u) << line.substr(0, 200);
        // The limit is relative to the path, so a deep checkout folder does not use up the room
        // for the message.
        EXPECT_LT(line.size(), path.size() + 200) << line.substr(0, 300);
    }
    EXPECT_EQ(start, error.size()) << "the last line has no newline";
}

INSTANTIATE_TEST_SUITE_P(Files, DataCorpus, ::testing::ValuesIn(Corpus()),
                         [](const ::testing::TestParamInfo<CorpusCase>& info) {
                             // gtest accepts only letters, digits and underscores here, and names
                             // must be unique: "heroes" with "bad-key.json" gives
                             // "heroes_bad_key_json", so two files that differ only in punctuation
                             // would clash.
                             std::string name = info.param.loader + "_" + info.param.file;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char ch) {
                                     // The cast matters because isalnum is undefined for negative
                                     // char values.
                                     return !std::isalnum(static_cast<unsigned char>(ch));
                                 },
                                 '_');
                             return name;
                         });

}  // namespace
