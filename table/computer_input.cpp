#include "table/computer_input.h"

#include <chrono>
#include <iterator>
#include <system_error>

#include "model/settings.h"
#include "players/strong_player.h"
#include "table/control_ids.h"
#include "table/person_input.h"
#include "table/table_dlg.h"

namespace {

bool g_bWaitForThoughts = false;

// Runs on the worker thread: touches nothing but the player and its own copy of the view.
CComputerInput::Answer Decide(CSeatPlayer& player, SeatDecision decision, const SeatView& view) {
    CComputerInput::Answer answer;
    switch (decision) {
    case SeatDecision::Bid: answer.bid = player.ChooseBid(view); break;
    case SeatDecision::Trump: answer.suit = player.ChooseTrumps(view); break;
    case SeatDecision::Keeps: answer.keeps = player.ChooseKeeps(view); break;
    case SeatDecision::Play: answer.slot = player.ChoosePlay(view); break;
    }
    return answer;
}

}  // namespace

CComputerInput::CComputerInput(CTableDlg& table, std::unique_ptr<CSeatPlayer> player)
    : m_table(table), m_pPlayer(std::move(player)) {}

CComputerInput::~CComputerInput() {
    // The program's end, or the table's: the thought is cut short before it is waited for.
    m_pPlayer->RequestStop();
    FinishThinking();
}

void CComputerInput::TableEnded() { m_pPlayer->RequestStop(); }

void CComputerInput::FinishThinking() {
    if (m_thought.valid()) m_thought.wait();
}

void CComputerInput::WaitForThoughts(bool wait) { g_bWaitForThoughts = wait; }

SeatView CComputerInput::View(u32 seat) const { return ObserveSeat(m_table.Engine(), seat); }

void CComputerInput::PrepareDecision(u32 seat, SeatDecision decision) {
    // The same step armed again (after "End this game?" was answered No) finds nothing changed:
    // the thought under way still answers it, and the window does not wait for it here.
    if (m_thought.valid() && m_thoughtDecision == decision && m_nThoughtSeat == seat) return;
    FinishThinking();
    m_thought = {};  // an answer never asked for is dropped
    if (!m_table.m_pEngine || !IsPlayingSeat(seat)) return;
    m_thoughtDecision = decision;
    m_nThoughtSeat = seat;
    m_thoughtView = View(seat);
    try {
        m_thought = std::async(std::launch::async, [player = m_pPlayer.get(), decision, view = m_thoughtView] {
            return Decide(*player, decision, view);
        });
    } catch (const std::system_error&) {
        // No thread to be had: the seat then decides when its step asks.
    }
}

bool CComputerInput::Ready() const {
    return !m_thought.valid() || g_bWaitForThoughts ||
           m_thought.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

CComputerInput::Answer CComputerInput::Take(SeatDecision decision, u32 seat, SeatView& view) {
    if (m_thought.valid()) {
        const Answer answer = m_thought.get();
        if (m_thoughtDecision == decision && m_nThoughtSeat == seat) {
            view = m_thoughtView;
            return answer;
        }
    }
    view = View(seat);
    return Decide(*m_pPlayer, decision, view);
}

// The players answer only legal choices; the bid and the suit are checked all the same, as a
// wrong one would corrupt the auction or have the table ask for ever.
u32 CComputerInput::ChooseBid(const BidRequest& request) {
    SeatView view;
    const i32 bid = Take(SeatDecision::Bid, request.seat, view).bid;
    return bid != 0 && IsAllowedBid(view, bid) ? static_cast<u32>(bid) : 0;
}

u32 CComputerInput::ChooseTrump(u32 seat) {
    SeatView view;
    const u32 suit = Take(SeatDecision::Trump, seat, view).suit;
    return IsSuit(suit) ? suit : 0;
}

SeatKeeps CComputerInput::ChooseKeeps(u32 seat) {
    SeatView view;
    const KeepChoice choice = Take(SeatDecision::Keeps, seat, view).keeps;
    SeatKeeps keeps;
    for (u32 slot = 0; slot < kHandSlots; ++slot) keeps.hand[slot] = choice.keep[slot];
    for (u32 slot = 0; slot < kKittySlots; ++slot) keeps.kitty[slot] = choice.kittyKeep[slot];
    return keeps;
}

u32 CComputerInput::ChoosePlaySlot(u32 seat) {
    SeatView view;
    return Take(SeatDecision::Play, seat, view).slot;
}

std::unique_ptr<ISeatInput> MakeSeatInput(CTableDlg& table, u32 seat) {
    // The computer players know only the four seats in two partnerships: in the launcher's other
    // games every seat is a person's, as a player's view of any other game would mislead them.
    const bool known = ChosenSeatPlan() == PartnersPlan();
    if (known && seat >= 1 && seat <= std::size(g_bComputerSeat) && g_bComputerSeat[seat - 1]) {
        return std::make_unique<CComputerInput>(table, std::make_unique<CStrongPlayer>(seat));
    }
    return std::make_unique<CPersonInput>(table);
}
