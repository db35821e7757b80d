/*
 * Covers three small diagnostic helpers: the collector of warning lines, the attributes that
 * describe editable fields, and the test for a refused authorisation.
 */
#include "core/helpers/ExceptionHelpers.h"
#include "core/helpers/FieldAttributes.h"
#include "core/log/DebugSB.h"
#include "tests/support/EngineTest.h"

namespace Skarn {
namespace {

using Diagnostics = EngineTest;

TEST_F(Diagnostics, CollectedLinesAreLoggedOnceAsOneWarning)
{
    std::vector<std::string> warnings;
    // The callback writes to warnings by reference, so warnings is declared first and outlives the
    // subscription.
    const Subscription listening = Log::OnMessage().Subscribe([&](Log::ELevel level, const std::string& message) {
        if (level == Log::ELevel::Warning)
            warnings.push_back(message);
    });
    Scale_2::DebugSB::LogWarning("a");
    Scale_2::DebugSB::LogWarning("b");
    Scale_2::DebugSB::LogWarningAndClear();
    // Nothing is left to log by now, and the call still produces a warning, with empty text.
    Scale_2::DebugSB::LogWarningAndClear();
    EXPECT_EQ(warnings, (std::vector<std::string>{"a\nb\n", ""}));
}

TEST(FieldAttributes, FillInWhatIsNotGivenAndOrderTheirBounds)
{
    // The bounds are given as 5 and 1 and come out as 1 and 5, and the step left out becomes 1.
    const ProbabilityAttribute slider(5, 1);
    EXPECT_EQ(std::tuple(slider.MinValue, slider.MaxValue, slider.MinStep), std::tuple(1.0f, 5.0f, 1.0f));
    const ButtonAttribute button("Run", 120);
    EXPECT_EQ(button.Label, "Run");
    EXPECT_EQ(button.MethodName, "Run");
    EXPECT_EQ(DropDownAttribute(typeid(int)).ElementSource, DropDownAttribute::SrcType::FieldValue);
}

TEST(HttpErrors, OnlyARefusedAuthorisationIsUnauthorized)
{
    // In a finished response only the status counts, so "401 rows" with status 200 is no refusal.
    // In the error state the status is 0 and the message decides.
    const std::pair<HttpResponse, bool> cases[] = {
        {{EHttpState::Finished, 401, "Unauthorized"}, true},
        {{EHttpState::Error, 0, "The proxy answered 401"}, true},
        {{EHttpState::Finished, 403, "Forbidden"}, false},
        {{EHttpState::Finished, 200, "401 rows"}, false},
    };
    for (const auto& [response, expected] : cases)
        EXPECT_EQ(ExceptionHelpers::IsUnauthorizedException(&response), expected) << response.message;
    EXPECT_FALSE(ExceptionHelpers::IsUnauthorizedException(nullptr));
}

} // namespace
} // namespace Skarn
