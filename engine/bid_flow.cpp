// SPDX-License-Identifier: GPL-3.0-or-later
// The bidding, one seat per step from the seat after the dealer to the dealer, and the high
// bidder's naming of trumps.
#include "engine/game_engine.h"

namespace {
constexpr i32 kBaggedBid = 15;
}  // namespace

void CGameEngine::StartBidding(EventList& events) {
    m_phase = EnginePhase::Bidding;
    m_nTurn = NextSeat(m_nDealer);
    m_nHighBid = 0;
    m_nHighBidder = 0;
    m_game.m_nBidCount = 0;
    events.push_back({EventKind::DealtOut, m_nTurn});
}

// Nobody bid before the dealer, who then holds the hand at the lowest bid without being asked.
void CGameEngine::BagDealer(EventList& events) {
    m_nHighBidder = m_nDealer;
    m_nHighBid = kBaggedBid;
    m_game.m_nWinningBid = kBaggedBid;
    m_game.m_nWinningBidder = m_nDealer;
    events.push_back({EventKind::DealerBagged, m_nDealer, 0, NO_CARD, kBaggedBid});
    FinishBidding(events);
}

void CGameEngine::Bid(u32 seat, i32 bid, EventList& events) {
    m_record.bid[seat - 1] = bid;
    if (bid != 0) {
        m_nHighBidder = seat;
        m_nHighBid = bid;
        ++m_game.m_nBidCount;
        m_game.m_nWinningBid = bid;
        m_game.m_nWinningBidder = seat;
    }
    events.push_back({EventKind::BidMade, seat, 0, NO_CARD, bid});
    if (seat != m_nDealer) {
        m_nTurn = NextSeat(seat);
        return;
    }
    FinishBidding(events);
}

void CGameEngine::FinishBidding(EventList& events) {
    m_record.biddingOver = true;
    m_phase = EnginePhase::NamingTrumps;
    m_nTurn = m_nHighBidder;
    events.push_back({EventKind::BiddingOver, m_nHighBidder, 0, NO_CARD, m_nHighBid});
}

void CGameEngine::NameTrumps(u32 seat, u32 suit, EventList& events) {
    events.push_back({EventKind::TrumpsNamed, seat, 0, NO_CARD, static_cast<i32>(suit)});
    m_game.SetTrump(suit);
    m_phase = EnginePhase::Discarding;
    OpenDiscardTurn(NextSeat(m_nDealer));
}
