// SPDX-License-Identifier: GPL-3.0-or-later
// What the table shows of each event of the engine: the card dealt to its slot, the bid in the
// seat's box and the log, the discards, the cards played, the tricks and the scores.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Every dealt or drawn card is shown the same way.
void ShowDealtCard(CTableDlg& table, const Event& event) {
    table.ShowCard(table.HandAlwaysFaceUp(event.seat) ? event.card : HIDDEN_CARD,
                   CardPictureId(event.seat, event.slot));
}

void ShowBid(CTableDlg& table, const Event& event) {
    const std::string name = DisplayName(event.seat);
    if (event.value != 0) {
        const std::string bid = Format("%d", static_cast<int>(event.value));
        table.AddLogLine(Format("%s bids %s", name.c_str(), bid.c_str()));
        table.SetDlgItemText(BidBoxId(event.seat), bid);
    } else {
        table.AddLogLine(Format("%s passes", name.c_str()));
        table.SetDlgItemText(BidBoxId(event.seat), "Pass");
    }
    if (!g_bShowAllCards) table.ShowHand(event.seat, false);
}

void ShowBiddingOver(CTableDlg& table, const Event& event) {
    table.AddLogLine(Format("The bid is %d by %s", static_cast<int>(event.value), DisplayName(event.seat).c_str()));
    if (!g_bShowAllCards) table.ShowHand(event.seat, true);
    table.RedrawWindow();
}

void ShowTrumps(CTableDlg& table, const Event& event) {
    const u32 suit = static_cast<u32>(event.value);
    table.AddLogLine(Format("%s are trumps", SuitName(suit)));
    table.SetDlgItemText(BidBoxId(event.seat),
                         Format("%d %c", static_cast<int>(table.Engine().HighBid()), g_szSuitChars[suit]));
    table.RedrawWindow();
    if (!g_bShowAllCards) table.ShowHand(event.seat, false);
}

// The kitty is settled: its place in the centre becomes the trick area.
void ReplaceKittyWithTrickArea(CTableDlg& table) {
    table.ShowKittyPanel(false);
    table.ShowKittyKeeps(false);
    for (u32 seat = 1; seat <= table.ShownSeats(); ++seat) table.ShowCard(NO_CARD, PlayedCardId(seat));
    table.ShowPlayedCards(true);
}

void ShowSeatDiscarded(CTableDlg& table, const Event& event) {
    table.ShowSeatControls(event.seat, false);
    const std::string count = Format("%d", static_cast<int>(event.value));
    table.SetDlgItemText(DrawBoxId(event.seat), count);
    table.AddLogLine(Format("%s draws %s", DisplayName(event.seat).c_str(), count.c_str()));
    // The next seat to discard with its boxes sees them at once.
    const u32 next = table.Engine().Turn();
    if (table.Engine().Phase() == EnginePhase::Discarding && table.SeatInput(next).UsesActionButton())
        table.ShowSeatControls(next, true);
}

// A hand sorted once the deal or the draw filled it; the seat after the dealer, sorted as the
// draw starts because it stands pat, is turned over and back.
void ShowSortedHand(CTableDlg& table, const Event& event, ActionKind cause) {
    if (!table.HandAlwaysFaceUp(event.seat)) return;
    if (cause == ActionKind::Keeps) table.ShowHand(event.seat, false);
    table.ShowHand(event.seat, true);
}

void ShowCardPlayed(CTableDlg& table, const Event& event) {
    table.ShowCard(NO_CARD, CardPictureId(event.seat, event.slot));
    table.ShowCard(event.card, PlayedCardId(event.seat));
    table.AddLogLine(Format("%s plays card %s", DisplayName(event.seat).c_str(), CardText(event.card).c_str()));
    table.CheckDlgButton(KeepBoxId(event.seat, event.slot), false);
    table.PullKeepBoxes();
    table.ShowSeatControls(event.seat, false);
}

}  // namespace

bool CTableDlg::ShowEvent(const Event& event, ActionKind cause) {
    switch (event.kind) {
    case EventKind::CardDealt: ShowDealtCard(*this, event); break;
    case EventKind::HandSorted: ShowSortedHand(*this, event, cause); break;
    case EventKind::DealerBagged: AddLogLine("Dealer is bagged"); break;
    case EventKind::BidMade: ShowBid(*this, event); break;
    case EventKind::BiddingOver: ShowBiddingOver(*this, event); break;
    case EventKind::TrumpsNamed: ShowTrumps(*this, event); break;
    case EventKind::CardDiscarded: ShowCard(NO_CARD, CardPictureId(event.seat, event.slot)); break;
    case EventKind::KittyCardTaken:
        if (g_bShowAllCards) ShowCard(event.card, CardPictureId(event.seat, event.slot));
        break;
    case EventKind::KittyCardNoRoom: MessageBox("You can only keep 5 cards!!"); return IsOpen();
    case EventKind::KittySettled: ReplaceKittyWithTrickArea(*this); break;
    case EventKind::SeatDiscarded: ShowSeatDiscarded(*this, event); break;
    case EventKind::PlayStarted:
        StopStepTimer();
        SetPlayMode();
        break;
    case EventKind::CardPlayed: ShowCardPlayed(*this, event); break;
    case EventKind::TrickWon: ShowTrickWon(event); break;
    case EventKind::HandScored: ShowHandResult(); break;
    case EventKind::GameOver: ShowGameEnd(); break;
    case EventKind::HandStarted: ShowNewHand(); break;
    case EventKind::DealtOut: break;
    }
    return true;
}
