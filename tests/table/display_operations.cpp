// SPDX-License-Identifier: GPL-3.0-or-later
// The display operations on a real offscreen table: which controls they show, hide and enable,
// and which bitmap each picture holds.
#include <vector>

#include "res/resource_ids.h"
#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

constexpr int kBack = IDB_CARD_BACK;
constexpr int kBlank = IDB_CARD_BLANK;
// Card codes 0 to 51 map to consecutive bitmap ids: code 0 is 142, so code 26 is 168 and code 51
// is 193. There is no range check here; callers must pass a real card, not NO_CARD or HIDDEN_CARD.
constexpr int Face(u32 card) { return IDB_CARD_FIRST + static_cast<int>(card); }

// Opens a table for each test, which then calls display operations directly and reads the controls
// back. Where a hand or kitty matters, the cards are first put into the engine's model.
class TableDisplay : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        OpenTable();
    }

    CTableDlg& Table() { return *m_table; }

    // Returns the bitmaps in slot order, element 0 being slot 1, so a whole hand can be compared
    // at once.
    std::vector<int> HandBitmaps(u32 seat) {
        std::vector<int> bitmaps;
        for (u32 slot = 1; slot <= 5; ++slot) bitmaps.push_back(Table().GetPictureBitmap(CardPictureId(seat, slot)));
        return bitmaps;
    }

    // Seat 3 holds the ace of clubs, the five of hearts and the king of spades, slots 2 and 4 empty.
    void DealGappedHand() {
        // The arguments are seat, slot and card code. This fills the model; the tests then call
        // ShowHand or ShowSeatControls to bring the hand onto the pictures. The gaps let one
        // comparison tell an empty slot from a face-down card.
        CPartnersGame& game = EngineTestAccess::Model(Table().Engine());
        game.PlaceCard(3, 1, 0);
        game.PlaceCard(3, 3, 30);
        game.PlaceCard(3, 5, 51);
    }
};

TEST_F(TableDisplay, ShowCardPicksTheBitmapOfTheDisplayCode) {
    const struct {
        u32 code;
        int bitmap;
    } cases[] = {{NO_CARD, kBlank}, {HIDDEN_CARD, kBack}, {0, 142}, {26, 168}, {51, 193}, {52, kBlank}};
    // All cases go to the same picture, so each must replace what the one before left there. Code
    // 52, one past the last card, comes right after the face of 51 and must still end up blank.
    for (const auto& c : cases) {
        Table().ShowCard(c.code, CardPictureId(2, 4));
        EXPECT_EQ(Table().GetPictureBitmap(CardPictureId(2, 4)), c.bitmap) << c.code;
    }
}

TEST_F(TableDisplay, ShowHandTurnsCardsAndLeavesEmptySlotsBlank) {
    DealGappedHand();
    Table().ShowHand(3, false);
    EXPECT_EQ(HandBitmaps(3), (std::vector<int>{kBack, kBlank, kBack, kBlank, kBack}));
    Table().ShowHand(3, true);
    EXPECT_EQ(HandBitmaps(3), (std::vector<int>{Face(0), kBlank, Face(30), kBlank, Face(51)}));
    // An empty slot keeps its picture control visible with the blank bitmap; it is not hidden.
    for (u32 slot = 1; slot <= 5; ++slot) EXPECT_TRUE(Table().IsControlShown(CardPictureId(3, slot)));
}

TEST_F(TableDisplay, ShowKittyShowsFacesOrThreeBacks) {
    // Slot 2 of the kitty is left empty, which is where the two modes differ: face up it is blank,
    // but face down it shows a back like the others. ShowHand, by contrast, leaves an empty slot
    // blank in both modes.
    EngineTestAccess::Model(Table().Engine()).PlaceCard(0, 1, 13);
    EngineTestAccess::Model(Table().Engine()).PlaceCard(0, 3, 40);
    const auto kitty = [&] {
        return std::vector<int>{Table().GetPictureBitmap(CardPictureId(0, 1)),
                                Table().GetPictureBitmap(CardPictureId(0, 2)),
                                Table().GetPictureBitmap(CardPictureId(0, 3))};
    };
    Table().ShowKitty(true);
    EXPECT_EQ(kitty(), (std::vector<int>{Face(13), kBlank, Face(40)}));
    Table().ShowKitty(false);
    EXPECT_EQ(kitty(), (std::vector<int>{kBack, kBack, kBack}));
}

TEST_F(TableDisplay, ShowSeatPanelHidesAndShowsTheWholePanel) {
    Table().ShowSeatPanel(2, false);
    for (int id : PanelControlIds(2)) EXPECT_FALSE(Table().IsControlShown(id)) << id;
    EXPECT_TRUE(Table().IsControlShown(CardPictureId(3, 1)));  // the next seat is left alone
    Table().ShowSeatPanel(2, true);
    for (int id : PanelControlIds(2)) EXPECT_TRUE(Table().IsControlShown(id)) << id;
}

TEST_F(TableDisplay, ShowSeatControlsShowsEnabledControlsAndTurnsTheHand) {
    DealGappedHand();
    // Disabling the controls first means the enabled state checked below can only come from
    // ShowSeatControls.
    for (int id : SeatControlIds(3, kControlsBlock)) Table().EnableControl(id, false);
    Table().ShowSeatControls(3, true);
    for (int id : SeatControlIds(3, kControlsBlock)) {
        EXPECT_TRUE(Table().IsControlShown(id)) << id;
        EXPECT_TRUE(Table().IsControlEnabled(id)) << id;
    }
    EXPECT_EQ(HandBitmaps(3), (std::vector<int>{Face(0), kBlank, Face(30), kBlank, Face(51)}));

    Table().ShowSeatControls(3, false);
    for (int id : SeatControlIds(3, kControlsBlock)) EXPECT_FALSE(Table().IsControlShown(id)) << id;
    // Hiding the controls also turns the hand face down again, so this call changes pictures as
    // well as the controls block.
    EXPECT_EQ(HandBitmaps(3), (std::vector<int>{kBack, kBlank, kBack, kBlank, kBack}));
    EXPECT_TRUE(Table().IsControlShown(BidBoxId(3)));  // the line of boxes is not in the block
}

TEST_F(TableDisplay, ShowSeatControlsLeavesThePicturesWhenAllCardsAreShown) {
    g_bShowAllCards = true;
    DealGappedHand();
    Table().ShowHand(3, true);
    // The hand is recorded face up. With g_bShowAllCards set, hiding the controls must not turn it
    // to backs as it does in the test above.
    const std::vector<int> faceUp = HandBitmaps(3);
    Table().ShowSeatControls(3, false);
    EXPECT_EQ(HandBitmaps(3), faceUp);
    Table().ShowCard(HIDDEN_CARD, CardPictureId(3, 1));  // whatever is shown stays
    // Slot 1 holds card 0 in the model but shows a back at this point. Had this call redrawn the
    // hand, the picture would be Face(0); finding kBack shows that it leaves pictures alone in
    // this direction too, while the button still appears.
    Table().ShowSeatControls(3, true);
    EXPECT_EQ(HandBitmaps(3)[0], kBack);
    EXPECT_TRUE(Table().IsControlShown(ActionButtonId(3)));
}

TEST_F(TableDisplay, ShowPlayedCardShowsEnabledOrHides) {
    const int id = PlayedCardId(4);
    Table().EnableControl(id, false);
    Table().ShowPlayedCard(4, true);
    EXPECT_TRUE(Table().IsControlShown(id));
    EXPECT_TRUE(Table().IsControlEnabled(id));
    Table().ShowPlayedCard(4, false);
    EXPECT_FALSE(Table().IsControlShown(id));
}

TEST_F(TableDisplay, KittyPanelAndKittyKeepsAreSeparate) {
    std::vector<int> panel = {IDC_KITTY_FRAME};
    std::vector<int> keeps;
    for (u32 slot = 1; slot <= 3; ++slot) {
        panel.push_back(CardPictureId(0, slot));
        keeps.insert(keeps.end(), {KeepBoxId(0, slot), KeepLabelId(0, slot)});
    }
    // The two groups are put into opposite states, one call after the other. If
    // ShowKittyPanel(false) also hid the keep boxes, or ShowKittyKeeps(false) also hid the
    // pictures, the checks that follow would fail.
    Table().ShowKittyKeeps(true);
    Table().ShowKittyPanel(false);
    for (int id : panel) EXPECT_FALSE(Table().IsControlShown(id)) << id;
    for (int id : keeps) EXPECT_TRUE(Table().IsControlShown(id)) << id;
    Table().ShowKittyPanel(true);
    Table().ShowKittyKeeps(false);
    for (int id : panel) EXPECT_TRUE(Table().IsControlShown(id)) << id;
    for (int id : keeps) EXPECT_FALSE(Table().IsControlShown(id)) << id;
}

TEST_F(TableDisplay, ShowKittyKeepsClearsTheKittyAndPushesEveryValue) {
    // The values are changed in the array alone, without a push to the boxes. After the call the
    // kitty's values must be 0 and the seats' boxes ticked, which shows that the kitty is cleared
    // before the whole array is pushed.
    for (int& value : Table().m_bKeepBox) value = 1;
    Table().ShowKittyKeeps(false);
    for (u32 slot = 1; slot <= 3; ++slot) {
        EXPECT_EQ(Table().m_bKeepBox[CTableDlg::KeepValueIndex(0, slot)], 0);
        EXPECT_FALSE(Table().IsDlgButtonChecked(KeepBoxId(0, slot)));
    }
    for (u32 seat = 1; seat <= 6; ++seat) {
        for (u32 slot = 1; slot <= 5; ++slot) {
            EXPECT_TRUE(Table().IsDlgButtonChecked(KeepBoxId(seat, slot))) << seat << "/" << slot;
        }
    }
}

// A value pushed ticks its own box and no other; a box ticked is pulled into its own value.
TEST_F(TableDisplay, KeepValuesTravelBothWaysToTheirOwnBox) {
    // Collects every seat and slot that has a keep box, the kitty as seat 0 included, so that each
    // box can be checked against all the others.
    std::vector<std::pair<u32, u32>> boxes;
    for (u32 seat = 0; seat <= 6; ++seat) {
        for (u32 slot = 1; slot <= SlotsOf(seat); ++slot) boxes.push_back({seat, slot});
    }
    for (const auto& [seat, slot] : boxes) {
        SCOPED_TRACE(std::to_string(seat) + "/" + std::to_string(slot));
        for (int& value : Table().m_bKeepBox) value = 0;
        // With a single 1 in the array, a value wired to the wrong box shows up twice: its own box
        // stays clear and another is ticked.
        Table().m_bKeepBox[CTableDlg::KeepValueIndex(seat, slot)] = 1;
        Table().PushKeepBoxes();
        for (const auto& [other, otherSlot] : boxes) {
            EXPECT_EQ(Table().IsDlgButtonChecked(KeepBoxId(other, otherSlot)), other == seat && otherSlot == slot);
        }
        // Unticking changes only the control; the array holds its 1 until PullKeepBoxes copies the
        // boxes back. After that no 1 may remain anywhere.
        Table().CheckDlgButton(KeepBoxId(seat, slot), false);
        Table().PullKeepBoxes();
        EXPECT_EQ(std::count(std::begin(Table().m_bKeepBox), std::end(Table().m_bKeepBox), 1), 0);
    }
}

TEST_F(TableDisplay, CardPicturesAreNamedByWhatTheyShowNeverByTheHiddenCard) {
    const int id = CardPictureId(1, 2);
    Table().ShowCard(ACE_OF_HEARTS, id);
    EXPECT_EQ(Table().GetAccessibleName(id), "Ace of hearts");
    // The same picture showed the ace a moment ago, so an accessible name left over from the
    // earlier card would be caught here.
    Table().ShowCard(HIDDEN_CARD, id);
    EXPECT_EQ(Table().GetAccessibleName(id), "Face-down card");
    Table().ShowCard(NO_CARD, id);
    EXPECT_EQ(Table().GetAccessibleName(id), "No card");
}

}  // namespace
