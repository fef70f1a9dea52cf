// The mapping from seats and slots to controls, the two id blocks and the keep-value layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "table_fixture.h"

namespace {

struct IdCase {
    const char* what;
    std::function<int()> map;
    int expected;
};

TEST(ControlIds, MapSeatsAndSlotsToTheirControls) {
    const IdCase cases[] = {
        {"kitty picture 1", [] { return CardPictureId(0, 1); }, 1028},
        {"kitty picture 3", [] { return CardPictureId(0, 3); }, 1030},
        {"seat 1 picture 1", [] { return CardPictureId(1, 1); }, 1003},
        {"seat 1 picture 5", [] { return CardPictureId(1, 5); }, 1007},
        {"seat 4 picture 2", [] { return CardPictureId(4, 2); }, 1088},
        {"seat 6 picture 5", [] { return CardPictureId(6, 5); }, 1139},
        {"seat 7 picture", [] { return CardPictureId(7, 1); }, 0},
        {"kitty has no slot 4", [] { return CardPictureId(0, 4); }, 0},
        {"no slot 0", [] { return CardPictureId(1, 0); }, 0},
        {"no slot 6", [] { return CardPictureId(2, 6); }, 0},
        {"kitty keep 1", [] { return KeepBoxId(0, 1); }, 1031},
        {"kitty keep 3", [] { return KeepBoxId(0, 3); }, 1033},
        {"seat 1 keep 1", [] { return KeepBoxId(1, 1); }, 1008},
        {"seat 1 keep 2", [] { return KeepBoxId(1, 2); }, 1010},
        {"seat 2 keep 1", [] { return KeepBoxId(2, 1); }, 1044},
        {"seat 2 keep 2", [] { return KeepBoxId(2, 2); }, 1046},
        {"seat 6 keep 5", [] { return KeepBoxId(6, 5); }, 1145},
        {"seat 7 keep", [] { return KeepBoxId(7, 1); }, 0},
        {"seat 1 label 1", [] { return KeepLabelId(1, 1); }, 1009},
        {"seat 1 label 2", [] { return KeepLabelId(1, 2); }, 1014},
        {"seat 3 label 5", [] { return KeepLabelId(3, 5); }, 1077},
        {"seat 6 label 1", [] { return KeepLabelId(6, 1); }, 1141},
        {"no kitty labels", [] { return KeepLabelId(0, 1); }, 0},
        {"seat 7 label", [] { return KeepLabelId(7, 1); }, 0},
        {"seat 1 button", [] { return ActionButtonId(1); }, 1018},
        {"seat 6 button", [] { return ActionButtonId(6); }, 1150},
        {"seat 0 button", [] { return ActionButtonId(0); }, 0},
        {"seat 7 button", [] { return ActionButtonId(7); }, 0},
        {"seat 2 bid", [] { return BidBoxId(2); }, 1055},
        {"seat 5 draw", [] { return DrawBoxId(5); }, 1128},
        {"seat 4 tricks", [] { return TricksBoxId(4); }, 1109},
        {"seat 3 trick picture", [] { return PlayedCardId(3); }, 1082},
        {"seat 6 trick picture", [] { return PlayedCardId(6); }, 1153},
        {"seat 4 frame", [] { return PanelFrameId(4); }, 1106},
        {"seat 7 frame", [] { return PanelFrameId(7); }, 0},
        {"huge seat", [] { return TricksBoxId(0xFFFFFFFFu); }, 0},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(c.map(), c.expected) << c.what;
    }
}

TEST(ControlIds, PanelBlockHoldsTheSeatsControlsAndItsThreeLabels) {
    for (std::uint32_t seat = 1; seat <= 6; ++seat) {
        const int first = CardPictureId(seat, 1);
        const std::vector<int> roles = SeatControlIds(seat, kEveryRole);
        const std::set<int> distinct(roles.begin(), roles.end());
        EXPECT_EQ(distinct.size(), roles.size()) << "seat " << seat;
        // 21 mapped roles plus the Bid, Draw and Tricks labels fill the 24 ids.
        for (int id : roles) {
            EXPECT_GE(id, first) << "seat " << seat;
            EXPECT_LT(id, first + kPanelBlockSize) << "seat " << seat;
        }
    }
}

TEST(ControlIds, ControlsBlockIsKeepBoxesLabelsAndActionButton) {
    for (std::uint32_t seat = 1; seat <= 6; ++seat) {
        const std::vector<int> roles = SeatControlIds(seat, kControlsBlock);
        const std::set<int> expected(roles.begin(), roles.end());
        std::set<int> block;
        for (int id = KeepBoxId(seat, 1); id < KeepBoxId(seat, 1) + kControlsBlockSize; ++id) block.insert(id);
        EXPECT_EQ(block, expected) << "seat " << seat;
    }
}

TEST(KeepValues, IndexFollowsTheStoredLayout) {
    struct Case {
        std::uint32_t seat, slot;
        int index;
    } const cases[] = {
        {1, 1, 0}, {1, 5, 4}, {2, 1, 5}, {5, 5, 24}, {0, 1, 25}, {0, 3, 27}, {6, 1, 28}, {6, 5, 32},
        {0, 4, -1}, {1, 0, -1}, {1, 6, -1}, {7, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CTableDlg::KeepValueIndex(c.seat, c.slot), c.index) << c.seat << "/" << c.slot;
    }
}

}  // namespace
