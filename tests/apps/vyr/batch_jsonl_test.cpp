// Match report lines: what --jsonl writes reads back as the batch summary needs it, and a line
// that is no report is refused naming file, line and field.
#include "batch_jsonl.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../support/case_names.h"
#include "../../support/temp_dir.h"

namespace {

using namespace vyr_app;
using vyr_test::PrintTo;

// Writes match reports to a temporary folder and reads them back, once with good lines and once
// with a bad line after a good one. The sample built here is fixed except for the seed, which also
// shifts the state hash, so two samples can be told apart. Each writer lives in its own block and
// is finished and destroyed before its file is read.
MatchResult SampleMatch(std::uint64_t seed) {
    MatchResult m;
    m.seed = seed;
    m.frames = 3600;
    m.fps = 60;
    m.simulatedSeconds = 60.0;
    // The first of the 16 hex digits is 0, so a hash written without its leading zero would come
    // out a digit short.
    m.stateHash = 0x019ea705e4ed93dcull + seed;
    m.outcome = MatchOutcome::Won;
    m.winner = ::Team::HELL;
    m.matchTime = 1217.78;
    HeroResult local;
    local.name = "Hero_Adae";
    local.kind = "Adae";
    local.team = ::Team::HEAVEN;
    local.local = true;
    local.kills = 3;
    local.deaths = 2;
    local.assists = 7;
    local.level = 9;
    local.gold = 1234;
    // The second hero starts as a copy, so it shares the score, level and gold; only name, kind,
    // team and the local flag differ.
    HeroResult ai = local;
    ai.name = "AI_Hero_JelinaEvil";
    ai.kind = "Jelina";
    ai.team = ::Team::HELL;
    ai.local = false;
    m.heroes = {local, ai};
    return m;
}

TEST(MatchReportLines, WhatIsWrittenReadsBack) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "shard.jsonl";
    {
        MatchReportLines lines(file.string());
        lines.Add(SampleMatch(7));
        lines.Add(SampleMatch(8));
        // The test goes on when Finish gives false, whereas a false Status from ReadMatchLines
        // means a refusal.
        ASSERT_FALSE(lines.Finish());
    }
    std::vector<MatchResult> read;
    ASSERT_EQ(ReadMatchLines(file, read).Message(), "");
    ASSERT_EQ(read.size(), 2u);
    // Comparing the second line, seed 8, also shows that the reports are kept apart and in order.
    const MatchResult want = SampleMatch(8);
    const MatchResult& got = read[1];
    EXPECT_EQ(got.seed, want.seed);
    EXPECT_EQ(got.frames, want.frames);
    EXPECT_EQ(got.stateHash, want.stateHash);
    EXPECT_EQ(got.outcome, want.outcome);
    EXPECT_EQ(got.winner, want.winner);
    // The time passes through text, so it is compared within a thousandth and not exactly.
    EXPECT_NEAR(got.matchTime, want.matchTime, 1e-3);
    ASSERT_EQ(got.heroes.size(), 2u);
    EXPECT_TRUE(got.heroes[0].local);
    EXPECT_EQ(got.heroes[1].kind, "Jelina");
    EXPECT_EQ(got.heroes[1].team, ::Team::HELL);
    EXPECT_EQ(got.heroes[0].assists, 7);
}

struct BadLine {
    std::string name;
    std::string line;
    std::string expected;
};

class MatchReportLinesRefuse : public ::testing::TestWithParam<BadLine> {};

TEST_P(MatchReportLinesRefuse, NamingFileLineAndField) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "bad.jsonl";
    std::string good;
    {
        MatchReportLines lines((dir.Path() / "good.jsonl").string());
        lines.Add(SampleMatch(1));
        ASSERT_FALSE(lines.Finish());
        std::ifstream in(dir.Path() / "good.jsonl");
        std::getline(in, good);
    }
    // The unnamed stream closes at the end of this statement, so both lines are in the file before
    // it is read.
    std::ofstream(file) << good << "\n" << GetParam().line << "\n";
    std::vector<MatchResult> read;
    const platform::Status s = ReadMatchLines(file, read);
    EXPECT_FALSE(s);
    EXPECT_NE(s.Message().find("bad.jsonl:2"), std::string::npos) << s.Message();
    EXPECT_NE(s.Message().find(GetParam().expected), std::string::npos) << s.Message();
}

// The cases after negative_seed carry a valid seed, so the field refused is the one each case is
// about. The deep case opens 100000 brackets and must end in a message, not in exhausted stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchReportLinesRefuse,
    ::testing::Values(BadLine{"not_json", "seed 1: HELL wins", "not a JSON object"},
                      BadLine{"an_array", "[1, 2]", "not a JSON object"},
                      BadLine{"deep", std::string(100000, '['), "nested deeper"},
                      BadLine{"no_seed", R"({"frames": 1})", "/seed: missing field"},
                      BadLine{"negative_seed", R"({"seed": -4})", "/seed: expected a whole number"},
                      BadLine{"bad_hash", R"({"seed": 1, "stateHash": "xyz"})",
                              "/stateHash: expected 16"},
                      BadLine{"unknown_outcome", R"({"seed": 1, "outcome": "maybe"})", "/outcome"},
                      BadLine{"hero_without_team", R"({"seed": 1, "heroes": [{"name": "a"}]})",
                              "/heroes/0/team"}),
    vyr_test::CaseName<BadLine>);

}  // namespace
