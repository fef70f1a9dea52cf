// One card per turn: the seat is offered its legal cards, one pre-selected where the choice is
// plain, and plays with its action button.
#include "model/format.h"
#include "model/settings.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

bool IsPlayable(CGame& game, std::uint32_t seat, std::uint32_t slot) {
    return !game.m_bPlayed[seat - 1][slot - 1] && game.IsLegalPlay(seat, slot);
}

// A finder's slot index as a slot 1..5; 0 when it found none.
std::uint32_t SlotOf(std::uint32_t index) { return index < kHandSlots ? index + 1 : 0; }

// The card a follower that cannot win would throw: its lowest suitable card, or 0 when the
// choice is left to the user (a special lowest trump is worth keeping).
std::uint32_t SuggestedSlot(CGame& game, std::uint32_t seat) {
    if (game.CanBeatTrick(seat)) return 0;
    const std::uint32_t index = seat - 1;
    const std::uint32_t trump = game.m_nTrumpSuit;
    const bool holdsTrump = trump < NO_TRUMP && game.m_nSuitCount[index][trump] > 0;
    if (IsTrump(game.m_nLedCard, trump)) {
        if (!holdsTrump) return SlotOf(game.FindLowestOffsuit(index));
        const std::uint32_t slot = SlotOf(game.FindLowestTrump(index));
        return slot != 0 && IsSpecialCard(game.m_nHand[index][slot - 1]) ? 0 : slot;
    }
    std::uint32_t k = game.FindLowestOffsuit(index);
    if (holdsTrump && k == NO_CARD) return SlotOf(game.FindLowestTrump(index));
    k = game.FindLowestInSuit(index, SuitOf(game.m_nLedCard));
    if (k == NO_CARD) k = game.FindLowestOffsuit(index);
    return SlotOf(k);
}

}  // namespace

void CTableDlg::RunPlayStep() {
    StopStepTimer();
    const std::uint32_t seat = m_nTurn;
    AddLogLine(Format("%s's turn to play", DisplayName(seat).c_str()));
    m_pGame->ComputeLegalPlays(seat);
    ShowSeatControls(seat, true);
    std::uint32_t playable = 0;
    std::uint32_t lastPlayable = 0;
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        const int box = KeepBoxId(seat, slot);
        if (IsPlayable(*m_pGame, seat, slot)) {
            CheckDlgButton(box, false);
            EnableControl(box, true);
            ++playable;
            lastPlayable = slot;
        } else {
            ShowControl(box, false);
            ShowControl(KeepLabelId(seat, slot), false);
        }
    }
    if (playable == 1) {
        ClickDlgButton(KeepBoxId(seat, lastPlayable));
    } else {
        EnableControl(ActionButtonId(seat), false);
    }
    if (m_pGame->m_nCardsInTrick > 0 && playable > 1) {
        const std::uint32_t slot = SuggestedSlot(*m_pGame, seat);
        if (slot != 0 && IsPlayable(*m_pGame, seat, slot)) ClickDlgButton(KeepBoxId(seat, slot));
    }
}

void CTableDlg::ConfirmPlay() {
    const std::uint32_t seat = m_nTurn;
    const std::uint32_t slot = m_nPlaySlot;
    if (slot < 1 || slot > kHandSlots || m_pGame->m_bPlayed[seat - 1][slot - 1]) return;
    const std::uint32_t card = m_pGame->m_nHand[seat - 1][slot - 1];
    m_pGame->PlayCard(seat, slot, card);
    ShowCard(NO_CARD, CardPictureId(seat, slot));
    ShowCard(card, PlayedCardId(seat));
    AddLogLine(Format("%s plays card %s", DisplayName(seat).c_str(), CardText(card).c_str()));
    m_pGame->RemoveCard(seat, slot);
    CheckDlgButton(KeepBoxId(seat, slot), false);
    PullKeepBoxes();
    ShowSeatControls(seat, false);
    if (!m_pGame->IsTrickComplete()) {
        m_nTurn = m_pGame->NextSeat(seat);
        StartStepTimer(TIMER_PLAY);
        return;
    }
    EndTrick();
}
