#include "table/card_source.h"

std::uint32_t NextRandomValue() { return 0; }
void SeedCardSource(unsigned) {}
void StackCardSource(std::vector<std::uint32_t>) {}
