// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the table in the middle of a hand, written into the screenshot folder for a person
// to look at: table_kitty.png with the hands, the kitty and the keep boxes out; table_trick.png
// with a trick.
#include "model/format.h"
#include "model/partners_game.h"
#include "res/resource_ids.h"
#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

class Screenshot : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        g_nPlayers = 6;
        g_nGameType = 2;
        g_nSides = 3;
        const char* const names[6] = {"Bexa", "Corvella", "Dasko", "Elbin", "Fenna", "Gisla"};
        for (int seat = 0; seat < 6; ++seat) g_strPlayerName[seat] = names[seat];
        OpenTable();
    }

    // The game never deals to seats 5 and 6; faces there show how a full panel would look.
    void ShowFacesInSeatsFiveAndSix() {
        u32 card = 40;
        for (u32 seat = 5; seat <= 6; ++seat) {
            for (u32 slot = 1; slot <= 5; ++slot) m_table->ShowCard(card++, CardPictureId(seat, slot));
        }
    }

    // Seats 1..4 hold cards 0..19, the kitty 20..22.
    void DealEverySeat() {
        CPartnersGame& game = EngineTestAccess::Model(m_table->Engine());
        u32 card = 0;
        for (u32 seat = 1; seat <= 4; ++seat) {
            for (u32 slot = 1; slot <= 5; ++slot) game.PlaceCard(seat, slot, card++);
            m_table->ShowHand(seat, true);
        }
        for (u32 slot = 1; slot <= 3; ++slot) game.PlaceCard(0, slot, card++);
        for (u32 seat = 1; seat <= 6; ++seat) {
            m_table->SetDlgItemText(BidBoxId(seat), seat == 3 ? "25 h" : "Pass");
            m_table->SetDlgItemText(DrawBoxId(seat), "3");
            m_table->SetDlgItemText(TricksBoxId(seat), "2 + H");
        }
        m_table->AddLogLine("Player 4's turn to bid");
        m_table->AddLogLine("Corvella & Elbin collect for 2 30s, a long line to scroll");
        m_table->m_lcScores.SetItemText(0, 0, "TTS");
        for (int row = 1; row <= 3; ++row) {
            m_table->m_lcScores.InsertItem(
                row, Format("%s - %s", CTableDlg::ScoreText(25).c_str(), CTableDlg::ScoreText(-20 * row).c_str()));
            m_table->m_lcScores.SetItemText(row, 1, "(25) - 90");
        }
    }
};

TEST_F(Screenshot, KittyAndTrickStages) {
    DealEverySeat();
    m_table->ShowKitty(true);
    m_table->ShowKittyKeeps(true);
    for (u32 seat = 1; seat <= 6; ++seat) m_table->ShowSeatControls(seat, true);
    ShowFacesInSeatsFiveAndSix();
    EngineTestAccess::SetPosition(m_table->Engine(), EnginePhase::Bidding, 1, 3, 0);
    m_table->RedrawWindow();
    // Seat 1 holds cards 0..4 and the kitty 20..22, all face up; seat 6 shows 45..49.
    ExpectScreenshot(*m_table, "table_kitty",
                     {{CardPictureId(1, 1), IDB_CARD_FIRST},
                      {CardPictureId(4, 5), IDB_CARD_FIRST + 19},
                      {CardPictureId(0, 2), IDB_CARD_FIRST + 21},
                      {CardPictureId(6, 5), IDB_CARD_FIRST + 49}});

    EngineTestAccess::SetPosition(m_table->Engine(), EnginePhase::Dealing, 1, 0, 0);
    m_table->ShowKittyPanel(false);
    m_table->ShowKittyKeeps(false);
    for (u32 seat = 1; seat <= 6; ++seat) {
        m_table->ShowSeatControls(seat, seat == 2);
        m_table->ShowPlayedCard(seat, true);
        m_table->ShowCard(seat <= 4 ? 30 + seat : NO_CARD, PlayedCardId(seat));
    }
    m_table->SetDlgItemText(ActionButtonId(2), "&Play");
    m_table->RedrawWindow();
    ExpectScreenshot(*m_table, "table_trick",
                     {{PlayedCardId(1), IDB_CARD_FIRST + 31},
                      {PlayedCardId(4), IDB_CARD_FIRST + 34},
                      {PlayedCardId(5), IDB_CARD_BLANK},
                      {CardPictureId(2, 1), IDB_CARD_FIRST + 5}});
}

}  // namespace
