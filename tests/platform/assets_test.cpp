#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/asset_store.h"
#include "support/temp_dir.h"

using namespace platform;

namespace {
enum class Side { Left, Right };
struct Sample {
    int hp;
    float speed;
    std::string name;
    Side side;
    std::vector<int> levels;
};

Sample ParseSample(const JsonReader& r) {
    Sample s;
    const JsonReader stats = r.Object("stats");
    s.hp = stats.Int("hp", 1, 1000);
    s.speed = stats.Float("speed", 0, 20);
    s.name = r.String("name");
    s.side = r.Enum<Side>("side", {{"Left", Side::Left}, {"Right", Side::Right}});
    s.levels = r.IntArray("levels", 0, 100000, 1);
    return s;
}

void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }
}  // namespace

TEST(AssetStore, LoadsOnceAndSharesTheSameAsset) {
    TempDir dir;
    Write(dir.Path() / "a.json", R"({"stats":{"hp":10,"speed":2.5},"name":"x","side":"Right","levels":[1,2]})");
    AssetStore store(dir.Path());
    auto first = store.Load<Sample>("a.json", ParseSample);
    ASSERT_TRUE(first) << first.error;
    EXPECT_EQ(first->hp, 10);
    EXPECT_EQ(first->side, Side::Right);
    EXPECT_EQ(first->levels, (std::vector<int>{1, 2}));
    Write(dir.Path() / "a.json", R"({"stats":{"hp":99,"speed":2.5},"name":"x","side":"Right","levels":[1]})");
    auto second = store.Load<Sample>("a.json", ParseSample);
    EXPECT_EQ(first.asset, second.asset);
}

TEST(AssetStore, ErrorsNameFileJsonPathAndExpectation) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name":"x","side":"Left","levels":[1]})", "/stats: missing field"},
        {R"({"stats":{"hp":-5,"speed":1},"name":"x","side":"Left","levels":[1]})",
         "/stats/hp: expected an integer from 1 to 1000, got -5"},
        {R"({"stats":{"hp":5,"speed":"fast"},"name":"x","side":"Left","levels":[1]})",
         "/stats/speed: expected a number from 0 to 20, got \"fast\""},
        {R"({"stats":{"hp":5,"speed":1},"name":"","side":"Left","levels":[1]})", "/name: expected a non-empty string"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Up","levels":[1]})",
         "/side: expected one of Left, Right, got \"Up\""},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Left","levels":[]})",
         "/levels: expected at least 1 entries, got 0"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Left","levels":[1,"two"]})",
         "/levels/1: expected an integer"},
        {R"({"stats":)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Write(dir.Path() / "bad.json", c.json);
        AssetStore store(dir.Path());
        auto r = store.Load<Sample>("bad.json", ParseSample);
        EXPECT_FALSE(r) << c.json;
        EXPECT_NE(r.error.find("bad.json: "), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << "got: " << r.error;
    }
}

TEST(AssetStore, MissingFileIsAnErrorAndIsNotCached) {
    TempDir dir;
    AssetStore store(dir.Path());
    auto r = store.Load<Sample>("none.json", ParseSample);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("cannot open"), std::string::npos);
    EXPECT_FALSE(store.IsLoaded("none.json"));
}
