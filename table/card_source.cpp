#include "table/card_source.h"

#include <ctime>
#include <deque>
#include <random>

namespace {

struct CardSource {
    std::mt19937 generator;
    bool notSeeded = true;
    std::deque<std::uint32_t> stacked;
};

CardSource& Source() {
    static CardSource source;
    return source;
}

}  // namespace

std::uint32_t NextRandomValue() {
    CardSource& source = Source();
    if (!source.stacked.empty()) {
        const std::uint32_t value = source.stacked.front();
        source.stacked.pop_front();
        return value;
    }
    if (source.notSeeded) SeedCardSource(static_cast<unsigned>(std::time(nullptr)));
    return static_cast<std::uint32_t>(source.generator());
}

void SeedCardSource(unsigned seed) {
    Source().generator.seed(seed);
    Source().notSeeded = false;
}

void StackCardSource(std::vector<std::uint32_t> values) {
    Source().stacked.assign(values.begin(), values.end());
}
