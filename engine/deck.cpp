/*
 * Hands out a hand's 52 cards one at a time without repeats, either from an order shuffled when
 * the hand starts or by drawing values until one names a card not yet out. StartHand puts every
 * card back, while the generator and the stacked values carry on from hand to hand.
 */
#include "engine/deck.h"

#include <algorithm>
#include <iterator>
#include <utility>

// The order depends on the seed and hand index alone, so any hand can be dealt again without
// replaying those before it.
void ShuffledDeck(std::uint64_t dealSeed, u32 handIndex, u32 deck[52]) {
    std::seed_seq seq{static_cast<u32>(dealSeed), static_cast<u32>(dealSeed >> 32), handIndex};
    std::mt19937 random(seq);
    for (u32 card = 0; card < 52; ++card) deck[card] = card;
    for (u32 i = 51; i > 0; --i) std::swap(deck[i], deck[random() % (i + 1)]);
}

Deck::Deck(const DeckSource& source)
    : m_order(source.order),
      m_nSeed(source.seed),
      m_generator(static_cast<std::mt19937::result_type>(source.seed)),
      m_stacked(source.stacked.begin(), source.stacked.end()) {}

void Deck::StartHand(u32 handIndex) {
    std::fill(std::begin(m_bOut), std::end(m_bOut), false);
    m_nOut = 0;
    if (m_order == DeckSource::Order::ShuffledEachHand) ShuffledDeck(m_nSeed, handIndex, m_nCards);
}

u32 Deck::NextCard() {
    if (m_nOut >= 52) return NO_CARD;
    const u32 card = m_order == DeckSource::Order::ShuffledEachHand ? m_nCards[m_nOut] : DrawAtRandom();
    m_bOut[card] = true;
    ++m_nOut;
    return card;
}

// NextCard stops at the 52nd card, so a card still in the deck always turns up.
u32 Deck::DrawAtRandom() {
    for (;;) {
        u32 value = 0;
        if (!m_stacked.empty()) {
            value = m_stacked.front();
            m_stacked.pop_front();
        } else {
            value = static_cast<u32>(m_generator());
        }
        // A value naming a card already out is used up and the next one tried: 55 gives card 3, or
        // nothing if 3 is out.
        const u32 card = value % 52;
        if (!m_bOut[card]) return card;
    }
}

bool Deck::operator==(const Deck& other) const {
    return m_order == other.m_order && m_nSeed == other.m_nSeed &&
           std::equal(std::begin(m_nCards), std::end(m_nCards), std::begin(other.m_nCards)) &&
           std::equal(std::begin(m_bOut), std::end(m_bOut), std::begin(other.m_bOut)) && m_nOut == other.m_nOut &&
           m_generator == other.m_generator && m_stacked == other.m_stacked;
}
