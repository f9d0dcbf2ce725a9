/*
 * Checks which coefficient a slider position gives, and that a moving slider stays put once its
 * value is read.
 */
#include "progression/roulette/AdsRoulette.h"

#include "support/EngineTest.h"

namespace ferrowind {
namespace {

class AdsRouletteTest : public EngineTest {
protected:
    Ref<AdsRoulette> _roulette = Make<AdsRoulette>(R"(<node template="widgets/roulette"/>)");
};

TEST_F(AdsRouletteTest, EachBandEndsOnItsUpperBound) {
    EXPECT_EQ(_roulette->Coefficient(), 2);
    // The pairs straddle the band edges: up to 12 gives 3, 13 to 27 gives 4, 28 to 73 gives 2, 74
    // to 88 gives 4, and 89 gives 3.
    const std::pair<int, float> cases[] = {{12, 3}, {13, 4}, {27, 4}, {28, 2}, {73, 2}, {74, 4}, {88, 4}, {89, 3}};
    for (const auto& [value, coefficient] : cases) {
        _roulette->SetPositionSlider(value);
        EXPECT_EQ(_roulette->Coefficient(), coefficient) << value;
    }
}

TEST_F(AdsRouletteTest, SweepsUntilItIsRead) {
    _roulette->MoveSlider();
    RunFor(3.3f);
    const int stopped = _roulette->GetValueSlider();
    // The tolerance allows 17 to 23, wholly inside the band from 13 to 27, so the coefficient
    // below must be 4.
    EXPECT_NEAR(stopped, 20, 3);
    EXPECT_EQ(_roulette->Coefficient(), 4);
    RunFor(0.4f);
    EXPECT_EQ(_roulette->GetValueSlider(), stopped);
}

}  // namespace
}  // namespace ferrowind
