// SPDX-License-Identifier: GPL-3.0-or-later
// The mapping from seats and slots to controls: every control of the table template is reached
// through exactly one seat, slot and role, and seats or slots outside the table reach none.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "res/templates.h"
#include "table_fixture.h"

namespace {

// Every place a control can be reached from, named for the messages.
std::map<int, std::vector<std::string>> PlacesById() {
    std::map<int, std::vector<std::string>> places;
    auto add = [&](int id, const std::string& where) {
        if (id != 0) places[id].push_back(where);
    };
    using SlotRole = int (*)(u32, u32);
    using SeatRole = int (*)(u32);
    const std::pair<const char*, SlotRole> slotRoles[] = {
        {"picture", CardPictureId}, {"keep box", KeepBoxId}, {"keep label", KeepLabelId}};
    const std::pair<const char*, SeatRole> seatRoles[] = {{"button", ActionButtonId},      {"bid box", BidBoxId},
                                                          {"draw box", DrawBoxId},         {"tricks box", TricksBoxId},
                                                          {"trick picture", PlayedCardId}, {"frame", PanelFrameId}};
    // One past each end, so a mapping that reaches too far shows up as a second place.
    for (u32 seat = 0; seat <= 7; ++seat) {
        const std::string who = "seat " + std::to_string(seat) + " ";
        for (u32 slot = 0; slot <= 6; ++slot) {
            for (const auto& [role, map] : slotRoles) add(map(seat, slot), who + role + " " + std::to_string(slot));
        }
        for (const auto& [role, map] : seatRoles) add(map(seat), who + role);
        // The panel's labels of the Bid, Draw and Tricks boxes have no role of their own.
        for (int id : PanelControlIds(seat)) {
            if (places.count(id) == 0) add(id, who + "box label");
        }
    }
    add(IDC_KITTY_FRAME, "kitty frame");
    add(IDC_PLAY_AREA, "play area");
    add(IDC_LOG, "log");
    add(IDC_SCORES, "scores");
    add(IDOK, "close button");
    return places;
}

TEST(ControlIds, EveryTemplateControlHasExactlyOneSeatSlotAndRole) {
    std::map<int, std::vector<std::string>> places = PlacesById();
    for (const ControlDef& control : FindDialogTemplate(IDD_TABLE)->controls) {
        ASSERT_NE(control.id, -1) << "every control of the table is reached by an id";
        const auto it = places.find(control.id);
        ASSERT_NE(it, places.end()) << "no seat, slot or role reaches control " << control.id;
        EXPECT_EQ(it->second.size(), 1u) << "control " << control.id << " is reached as " << it->second.front()
                                         << " and " << it->second.back();
        places.erase(it);
    }
    for (const auto& [id, where] : places)
        ADD_FAILURE() << where.front() << " names " << id << ", which the template lacks";
}

TEST(ControlIds, PanelsHoldTheirSeatsControls) {
    for (u32 seat = 1; seat <= 6; ++seat) {
        const std::vector<int> panel = PanelControlIds(seat);
        auto inPanel = [&](int id) { return std::count(panel.begin(), panel.end(), id) == 1; };
        for (int id : SeatControlIds(seat, kEveryRole)) EXPECT_TRUE(inPanel(id)) << "seat " << seat << " id " << id;
        std::vector<int> turn = TurnControlIds(seat);
        std::vector<int> block = SeatControlIds(seat, kControlsBlock);
        std::sort(turn.begin(), turn.end());
        std::sort(block.begin(), block.end());
        EXPECT_EQ(turn, block) << "a turn shows the seat's boxes, labels and button; seat " << seat;
    }
    EXPECT_TRUE(PanelControlIds(0).empty()) << "the kitty is not a seat panel";
    EXPECT_TRUE(PanelControlIds(7).empty());
    EXPECT_TRUE(TurnControlIds(7).empty());
}

// Each keep box has a value of its own inside the table's array; places without a box have none.
TEST(KeepValues, EveryBoxHasItsOwnValue) {
    std::set<int> taken;
    for (u32 seat = 0; seat <= 6; ++seat) {
        for (u32 slot = 1; slot <= SlotsOf(seat); ++slot) {
            const int index = CTableDlg::KeepValueIndex(seat, slot);
            EXPECT_GE(index, 0) << seat << "/" << slot;
            EXPECT_LT(index, static_cast<int>(std::extent_v<decltype(CTableDlg::m_bKeepBox)>)) << seat << "/" << slot;
            EXPECT_TRUE(taken.insert(index).second) << seat << "/" << slot << " shares value " << index;
        }
    }
    const std::pair<u32, u32> outside[] = {{0, 4}, {1, 0}, {1, 6}, {7, 1}, {0xFFFFFFFFu, 1}};
    for (const auto& [seat, slot] : outside)
        EXPECT_EQ(CTableDlg::KeepValueIndex(seat, slot), -1) << seat << "/" << slot;
}

}  // namespace
