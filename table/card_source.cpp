/*
 * Holds one process-wide record that the setters fill and each take reads: a seed once given stays
 * in force for later decks, while stacked values go out with one deck.
 */
#include "table/card_source.h"

#include <ctime>
#include <utility>

namespace {

struct CardSource {
    bool seeded = false;
    unsigned seed = 0;
    std::vector<u32> stacked;
};

CardSource& Source() {
    static CardSource source;
    return source;
}

}  // namespace

DeckSource TakeDeckSource() {
    CardSource& source = Source();
    DeckSource deck;
    deck.order = DeckSource::Order::DrawnAtRandom;
    deck.seed = source.seeded ? source.seed : static_cast<unsigned>(std::time(nullptr));
    deck.stacked = std::move(source.stacked);
    // A moved-from vector is valid but its contents are unspecified, so clearing it makes the next
    // take start empty.
    source.stacked.clear();
    return deck;
}

void SeedCardSource(unsigned seed) {
    Source().seeded = true;
    Source().seed = seed;
}

void StackCardSource(std::vector<u32> values) { Source().stacked = std::move(values); }
