#include "arena/whole_game.h"

#include <random>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
[[noreturn]] void Refuse(const char* decision, u32 seat) {
    throw std::logic_error(std::string("illegal ") + decision + " by seat " + std::to_string(seat));
}

class HandRunner {
public:
    HandRunner(CSeatPlayer* const* seats, CPartnersGame& game, GameWatcher* watcher)
        : m_seats(seats), m_game(game), m_watcher(watcher) {}

    void Play(u32 dealer, const u32 deck[52]) {
        m_deck = deck;
        m_nNext = 0;
        m_game.ResetHand();
        m_game.ClearHands();
        m_record.Start(dealer);
        Deal();
        Bid();
        NameTrumps();
        for (u32 seat = First();; seat = NextPlayingSeat(seat)) {
            Discard(seat);
            if (seat == dealer) break;
        }
        Draw();
        PlayTricks();
        Notify(GameEvent::HandScored, 0);
    }

private:
    u32 First() const { return NextPlayingSeat(m_record.dealer); }
    SeatView View(u32 seat) const { return ObserveSeat(m_game, m_record, seat); }
    CSeatPlayer& Player(u32 seat) const { return *m_seats[seat - 1]; }
    void Notify(GameEvent event, u32 seat) {
        if (m_watcher != nullptr) m_watcher->OnEvent(m_game, m_record, event, seat);
    }

    void Deal() {
        auto round = [&](u32 firstSlot, u32 lastSlot) {
            u32 seat = First();
            for (u32 n = 0; n < kPlayingSeats; ++n, seat = NextPlayingSeat(seat)) {
                for (u32 slot = firstSlot; slot <= lastSlot; ++slot) m_game.PlaceCard(seat, slot, m_deck[m_nNext++]);
                if (lastSlot == 5) m_game.SortHand(seat, false);
            }
        };
        round(1, 3);
        for (u32 slot = 1; slot <= 3; ++slot) m_game.PlaceCard(0, slot, m_deck[m_nNext++]);
        round(4, 5);
        Notify(GameEvent::HandDealt, 0);
    }

    void Bid() {
        m_game.m_nBidCount = 0;
        u32 highBidder = 0;
        u32 seat = First();
        for (u32 n = 0; n < kPlayingSeats; ++n, seat = NextPlayingSeat(seat)) {
            if (seat == m_record.dealer && highBidder == 0) {  // bagged: holds 15 unasked
                m_game.m_nWinningBid = 15;
                m_game.m_nWinningBidder = seat;
                break;
            }
            const SeatView view = View(seat);
            const i32 bid = Player(seat).ChooseBid(view);
            if (bid != 0 && !IsAllowedBid(view, bid)) Refuse("bid", seat);
            m_record.bid[seat - 1] = bid;
            if (bid == 0) continue;
            highBidder = seat;
            ++m_game.m_nBidCount;
            m_game.m_nWinningBid = bid;
            m_game.m_nWinningBidder = seat;
        }
        m_record.biddingOver = true;
        Notify(GameEvent::BiddingDone, 0);
    }

    void NameTrumps() {
        const u32 bidder = m_game.m_nWinningBidder;
        const u32 suit = Player(bidder).ChooseTrumps(View(bidder));
        if (suit > 3) Refuse("trump suit", bidder);
        m_game.SetTrump(suit);
        Notify(GameEvent::TrumpsNamed, bidder);
    }

    void Discard(u32 seat) {
        const bool isBidder = seat == m_game.m_nWinningBidder;
        if (isBidder) m_record.kittyShown = true;
        const KeepChoice choice = Player(seat).ChooseKeeps(View(seat));
        u32* hand = m_game.m_nHand[seat - 1];
        u32 emptied = 0;
        CardMask dropped = 0;
        for (u32 slot = 1; slot <= 5; ++slot) {
            if (choice.keep[slot - 1] || !IsCard(hand[slot - 1])) continue;
            dropped |= CardBit(hand[slot - 1]);
            m_game.RemoveCard(seat, slot);
            ++emptied;
        }
        if (isBidder) {
            u32 from = 1;
            for (u32 k = 0; k < 3; ++k) {
                const u32 card = m_game.m_nKitty[k];
                if (!choice.kittyKeep[k]) {
                    dropped |= CardBit(card);
                    continue;
                }
                u32 slot = from;
                while (slot <= 5 && hand[slot - 1] != NO_CARD) ++slot;
                if (slot > 5) Refuse("kitty keep", seat);  // the table would refuse the card
                m_game.PlaceCard(seat, slot, card);
                --emptied;
                from = slot + 1;
            }
        }
        m_game.m_nDrawCount[seat - 1] = emptied;
        m_record.discarded[seat - 1] = dropped;
        m_record.drawCount[seat - 1] = emptied;
        m_record.discardDone[seat - 1] = true;
        Notify(GameEvent::SeatDiscarded, seat);
    }

    void Draw() {
        u32 seat = First();
        for (u32 n = 0; n < kPlayingSeats; ++n, seat = NextPlayingSeat(seat)) {
            for (u32 slot = 1; slot <= 5; ++slot) {
                if (m_game.m_nHand[seat - 1][slot - 1] == NO_CARD) m_game.PlaceCard(seat, slot, m_deck[m_nNext++]);
            }
            m_game.SortHand(seat, true);
        }
        Notify(GameEvent::HandDrawn, 0);
    }

    void PlayTricks() {
        u32 seat = m_game.m_nWinningBidder;
        while (m_game.m_nTricksPlayed < 5) {
            const u32 slot = Player(seat).ChoosePlay(View(seat));
            m_game.ComputeLegalPlays(seat);
            if (slot < 1 || slot > 5 || !IsCard(m_game.m_nHand[seat - 1][slot - 1]) || !m_game.IsLegalPlay(seat, slot))
                Refuse("card", seat);
            const u32 card = m_game.m_nHand[seat - 1][slot - 1];
            m_game.PlayCard(seat, slot, card);
            m_game.RemoveCard(seat, slot);
            m_record.RecordPlay(seat, card);
            Notify(GameEvent::CardPlayed, seat);
            if (!m_game.IsTrickComplete()) {
                seat = m_game.NextSeat(seat);
                continue;
            }
            seat = m_game.EndTrick();
            m_game.m_nLedCard = NO_CARD;
            Notify(GameEvent::TrickEnded, seat);
        }
    }

    CSeatPlayer* const* m_seats;
    CPartnersGame& m_game;
    GameWatcher* m_watcher;
    HandRecord m_record;
    const u32* m_deck = nullptr;
    u32 m_nNext = 0;
};
}  // namespace

void ShuffledDeck(std::uint64_t dealSeed, u32 handIndex, u32 deck[52]) {
    std::seed_seq seq{static_cast<u32>(dealSeed), static_cast<u32>(dealSeed >> 32), handIndex};
    std::mt19937 random(seq);
    for (u32 card = 0; card < 52; ++card) deck[card] = card;
    for (u32 i = 51; i > 0; --i) std::swap(deck[i], deck[random() % (i + 1)]);
}

GameOutcome PlayWholeGame(CSeatPlayer* const seats[4], std::uint64_t dealSeed, u32 maxHands, GameWatcher* watcher) {
    CPartnersGame game;
    HandRunner runner(seats, game, watcher);
    GameOutcome outcome;
    u32 dealer = 0;
    while (!game.m_bGameOver && outcome.hands < maxHands) {
        dealer = dealer == 0 ? 1 : game.NextSeat(dealer);
        u32 deck[52];
        ShuffledDeck(dealSeed, outcome.hands, deck);
        runner.Play(dealer, deck);
        const u32 bidderTeam = CPartnersGame::GetTeam(game.m_nWinningBidder);
        ++outcome.contracts[bidderTeam];
        if (game.m_nHandPoints[bidderTeam] >= 0) ++outcome.contractsMade[bidderTeam];
        for (u32 team = 0; team < 2; ++team) outcome.handPoints[team] += game.m_nHandPoints[team];
        ++outcome.hands;
    }
    outcome.winningTeam = game.m_nWinningTeam;
    outcome.score[0] = game.m_nScore[0];
    outcome.score[1] = game.m_nScore[1];
    return outcome;
}
