/*
 * Checks that a status gives the same answer through IsOk, its bool conversion and its message,
 * then how Add joins several. An empty message does not prove success: Failure("") is a failure
 * without words, while FromProblems("") is a success. Callers therefore have to test the status,
 * not its text.
 */
#include "platform/files/status.h"

#include <gtest/gtest.h>

#include <string>

#include "support/case_names.h"

using platform::Status;

namespace {

struct StatusCase {
    const char* name;
    Status status;
    bool ok;
    const char* message;
};
using vyr_test::PrintTo;

class StatusKinds : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusKinds, ReadsAsItWasMade) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(c.status.IsOk(), c.ok);
    EXPECT_EQ(static_cast<bool>(c.status), c.ok);
    EXPECT_EQ(c.status.Message(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Made, StatusKinds,
    ::testing::Values(StatusCase{"Default", Status(), true, ""},
                      StatusCase{"Success", Status::Success(), true, ""},
                      StatusCase{"Failure", Status::Failure("x.json: bad\n"), false,
                                 "x.json: bad\n"},
                      StatusCase{"FailureWithoutWords", Status::Failure(""), false, ""},
                      StatusCase{"NoProblems", Status::FromProblems(""), true, ""},
                      StatusCase{"Problems", Status::FromProblems("a\nb\n"), false, "a\nb\n"}),
    vyr_test::CaseName<StatusCase>);

TEST(Status, AddingKeepsEveryProblemInOrderAndAnyFailure) {
    Status status;
    status.Add(Status::Success());
    EXPECT_TRUE(status);
    // Add returns the status, so calls chain, and the success added last does not clear the
    // failure.
    status.Add(Status::Failure("a.json: one\n")).Add(Status::Success());
    status.Add(Status::FromProblems("b.json: two\n"));
    EXPECT_FALSE(status);
    // Messages are joined as they are, with no separator, so each one has to bring its own
    // newline.
    EXPECT_EQ(status.Message(), "a.json: one\nb.json: two\n");
    EXPECT_FALSE(Status::Success().Add(Status::Failure("")));  // a failure stays one
}

}  // namespace
