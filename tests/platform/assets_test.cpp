/*
 * Checks how JSON files become typed assets and how bad data is reported. Most tests write a file
 * into a temporary directory, load it by name through an AssetStore with ParseSample, and then
 * look at the asset or at the status message. The JsonReader tests leave out the files and read a
 * parsed document directly, with the problems gathered in a JsonErrors. Expected messages are
 * spelled out, so a change to a limit or a wording in the loader or in ParseSample has to be
 * repeated here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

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

// Reads each field without checking for failure in between; problems surface in the status of the
// load. The limits reappear in the expected messages, for example hp from 1 to 1000, and the final
// 1 for levels is the smallest number of entries. Keys not read here, such as "sped" or "Name",
// are expected to be reported as unknown.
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

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// text is on disk before a load begins.
void Write(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p) << text;
}
}  // namespace

TEST(AssetStore, LoadsOnceAndSharesTheSameAsset) {
    TempDir dir;
    Write(dir.Path() / "a.json",
          R"({"stats":{"hp":10,"speed":2.5},"name":"x","side":"Right","levels":[1,2]})");
    AssetStore store(dir.Path());
    auto first = store.Load<Sample>("a.json", ParseSample);
    ASSERT_TRUE(first) << first.status.Message();
    EXPECT_EQ(first->hp, 10);
    EXPECT_EQ(first->side, Side::Right);
    EXPECT_EQ(first->levels, (std::vector<int>{1, 2}));
    // The file now says hp 99, but the second load must still give the asset made from the first
    // text.
    Write(dir.Path() / "a.json",
          R"({"stats":{"hp":99,"speed":2.5},"name":"x","side":"Right","levels":[1]})");
    auto second = store.Load<Sample>("a.json", ParseSample);
    // Compares the handles, not the contents: an equal copy would not be enough.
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
        {R"({"stats":{"hp":5,"speed":1},"name":"","side":"Left","levels":[1]})",
         "/name: expected a non-empty string"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Up","levels":[1]})",
         "/side: expected one of Left, Right, got \"Up\""},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Left","levels":[]})",
         "/levels: expected at least 1 entries, got 0"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","side":"Left","levels":[1,"two"]})",
         "/levels/1: expected an integer"},
        {R"({"stats":)", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Each case reuses the name bad.json, so it gets its own directory and store; otherwise an
        // earlier load could affect the next.
        TempDir dir;
        Write(dir.Path() / "bad.json", c.json);
        AssetStore store(dir.Path());
        auto r = store.Load<Sample>("bad.json", ParseSample);
        EXPECT_FALSE(r) << c.json;
        EXPECT_NE(r.status.Message().find("bad.json: "), std::string::npos) << r.status.Message();
        // A substring search, so the message may carry more than the part that matters to the
        // case.
        EXPECT_NE(r.status.Message().find(c.expected), std::string::npos)
            << "got: " << r.status.Message();
    }
}

TEST(AssetStore, MissingFileIsAnErrorAndIsNotCached) {
    TempDir dir;
    AssetStore store(dir.Path());
    auto r = store.Load<Sample>("none.json", ParseSample);
    EXPECT_FALSE(r);
    EXPECT_NE(r.status.Message().find("cannot open"), std::string::npos);
    // The failure must leave no entry behind under this name.
    EXPECT_FALSE(store.IsLoaded("none.json"));
}

TEST(AssetStore, FilesThatAreNotSmallJsonAreErrorsNotCrashesOrHangs) {
    TempDir dir;
    const std::filesystem::path& root = dir.Path();
    // 1e400 is beyond the largest double, about 1.8e308, so parsing itself fails and the absent
    // side and levels are never reached.
    Write(root / "overflow.json", R"({"stats":{"hp":5,"speed":1e400},"name":"x"})");
    // The length is given because the bytes contain zeros: without it the string would end after 8
    // of the 12 bytes.
    Write(root / "garbage.json", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe", 12));
    // The bytes 0xFF and 0xFE never occur in valid UTF-8.
    Write(root / "bad_utf8.json", "{\"name\":\"\xff\xfe\"}");
    // 200000 nested arrays, while the expected error already comes at the limit of 32 levels.
    Write(root / "deep.json",
          "{\"name\":" + std::string(200000, '[') + std::string(200000, ']') + "}");
    std::filesystem::create_directory(root / "folder.json");
    ASSERT_EQ(mkfifo((root / "pipe.json").c_str(), 0600), 0);  // reading it would block forever
    Write(root / "huge.json", "{}");
    // One byte over the limit: 64 MiB is 67108864, so the message must report 67108865. Both
    // numbers are written out below and have to follow the constant if it changes.
    std::filesystem::resize_file(root / "huge.json", kMaxJsonFileBytes + 1);  // sparse
    struct Case {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"overflow.json",
         "overflow.json: not valid JSON: [json.exception.out_of_range.406] number overflow"},
        {"garbage.json", "not valid JSON"},
        {"bad_utf8.json", "not valid JSON"},
        {"deep.json",
         "deep.json: /name/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0/0: "
         "nested more than 32 levels deep"},
        {"folder.json", "folder.json: is not a regular file"},
        {"pipe.json", "pipe.json: is not a regular file"},
        {"huge.json", "huge.json: is 67108865 bytes long (this file may be at most 67108864)"},
        {"missing.json", "missing.json: cannot open the file"},
    };
    // One store is enough here because each case has a file name of its own.
    AssetStore store(root);
    for (const Case& c : cases) {
        auto r = store.Load<Sample>(c.file, ParseSample);
        EXPECT_FALSE(r) << c.file;
        EXPECT_NE(r.status.Message().find(c.expected), std::string::npos)
            << c.file << " gave: " << r.status.Message();
    }
}

TEST(JsonReader, IntegersBeyondTheInt64RangeNeverWrapIntoRange) {
    // 2^64 - 1 read as int64 would be -1, inside [-10, 10].
    const nlohmann::json doc =
        nlohmann::json::parse(R"({"v": 18446744073709551615, "list": [3, 18446744073709551611]})");
    JsonErrors errors("n.json");
    const JsonReader r(doc, "", errors);
    // The last argument is the fallback, returned because the stored value is rejected.
    EXPECT_EQ(r.Int("v", -10, 10, 7), 7);
    // The second entry is 2^64 - 5, which would wrap to -5 and pass the range check. It is dropped
    // while the valid 3 stays, and its message still gives its index in the document, 1.
    EXPECT_EQ(r.IntArray("list", -10, 10), (std::vector<std::int32_t>{3}));
    ASSERT_EQ(errors.Messages().size(), 2u);
    EXPECT_EQ(errors.Messages()[0],
              "n.json: /v: expected an integer from -10 to 10, got 18446744073709551615");
    EXPECT_EQ(errors.Messages()[1],
              "n.json: /list/1: expected an integer from -10 to 10, got 18446744073709551611");
}

// What a loader would otherwise accept without a word: a misspelled key falling back to its
// default, the later of two equal keys winning, a value quoted in full or over several lines.
TEST(AssetStore, SilentlyAcceptedDataIsAnError) {
    // The valid remainder of a document, without stats or braces, so that a case built on it
    // contains just one mistake.
    const std::string good = R"("name":"x","side":"Left","levels":[1])";
    struct Case {
        std::string json;
        std::string expected;
    };
    // Offending text must stay short and on one line: the line break in "Up\nDown" is shown as an
    // escape, and of 100000 letters only the first 36 appear before the dots.
    const Case cases[] = {
        {R"({"stats":{"hp":5,"speed":1,"sped":2},)" + good + "}", "/stats/sped: unknown key"},
        {R"({"stats":{"hp":5,"speed":1},"Name":"y",)" + good + "}", "/Name: unknown key"},
        {R"({"stats":{"hp":5,"hp":7,"speed":1},)" + good + "}", "/stats/hp: duplicate key"},
        {R"({"stats":{"hp":5,"speed":1},"levels":[{"a":1,"a":2}],"name":"x","side":"Left"})",
         "/levels/0/a: duplicate key"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","levels":[1],"side":"Up\nDown"})",
         R"(/side: expected one of Left, Right, got "Up\nDown")"},
        {R"({"stats":{"hp":5,"speed":1},"name":"x","levels":[1],"side":")" +
             std::string(100000, 'L') + R"("})",
         "/side: expected one of Left, Right, got \"" + std::string(36, 'L') + "...\n"},
        {R"({"stats":{"hp":5,"speed":1},)" + good + R"(,"a\nb":1})", R"(/"a\nb": unknown key)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        Write(dir.Path() / "bad.json", c.json);
        AssetStore store(dir.Path());
        auto r = store.Load<Sample>("bad.json", ParseSample);
        // Cut to 80 characters so that the case with the huge value does not flood the test
        // output.
        EXPECT_FALSE(r) << c.json.substr(0, 80);
        EXPECT_NE(r.status.Message().find("bad.json: " + c.expected), std::string::npos)
            << r.status.Message();
        // One line per message, none of them long.
        for (std::size_t start = 0, end;
             (end = r.status.Message().find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LT(end - start, 200u) << r.status.Message().substr(start, 200);
    }
}

TEST(JsonReader, ArraysOverTheirLimitAreRejectedBeforeTheirElementsAreRead) {
    const nlohmann::json doc = nlohmann::json::parse(R"({"list": [1, 2, "three"]})");
    JsonErrors errors("n.json");
    // At most 2 entries are allowed and the list has 3. The result is empty rather than the first
    // two, and the single message shows that "three" was not also reported as a wrong type.
    EXPECT_TRUE(JsonReader(doc, "", errors).IntArray("list", 0, 9, 0, 2).empty());
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(errors.Messages()[0], "n.json: /list: expected at most 2 entries, got 3");
}
