#include "table/card_source.h"

#include <ctime>
#include <deque>
#include <random>

namespace {

struct CardSource {
    std::mt19937 generator;
    bool notSeeded = true;
    std::deque<u32> stacked;
};

CardSource& Source() {
    static CardSource source;
    return source;
}

}  // namespace

u32 NextRandomValue() {
    CardSource& source = Source();
    if (!source.stacked.empty()) {
        const u32 value = source.stacked.front();
        source.stacked.pop_front();
        return value;
    }
    if (source.notSeeded) SeedCardSource(static_cast<unsigned>(std::time(nullptr)));
    return static_cast<u32>(source.generator());
}

void SeedCardSource(unsigned seed) {
    Source().generator.seed(seed);
    Source().notSeeded = false;
}

void StackCardSource(std::vector<u32> values) { Source().stacked.assign(values.begin(), values.end()); }
