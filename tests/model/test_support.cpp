/*
 * Turns short card names into the model's card numbers and hands back into text, so that a test
 * can set up a deal or a trick in one line. Card does the parsing for the hand and trick helpers.
 * TraceRecorder gathers diagnostic lines in one list shared by the whole program, so two recorders
 * must not live at the same time.
 */
#include "test_support.h"

#include <sstream>
#include <stdexcept>

#include "model/game.h"
#include "model/trace.h"

namespace {
const std::string kRanks = "A23456789TJQK";
const std::string kSuits = "cdhs";
std::vector<std::string> g_recorded;

void Record(std::string_view line)
{
    g_recorded.emplace_back(line);
}
}  // namespace

u32 Card(const std::string& name)
{
    // The empty slot is caught first, since a dash is in neither list. A name shorter than two
    // characters throws std::out_of_range from at(), not the invalid_argument below.
    if (name == "--")
        return NO_CARD;
    const auto rank = kRanks.find(name.at(0));
    const auto suit = kSuits.find(name.at(1));
    if (name.size() != 2 || rank == std::string::npos || suit == std::string::npos)
        throw std::invalid_argument("not a card: " + name);
    return static_cast<u32>(suit * 13 + rank);
}

std::vector<u32> Cards(const std::string& names)
{
    std::istringstream in(names);
    std::vector<u32> cards;
    for (std::string name; in >> name;)
        cards.push_back(Card(name));
    return cards;
}

void GiveCards(CGame& game, u32 seat, const std::string& names)
{
    u32 slot = 1;
    for (u32 card : Cards(names))
        game.PlaceCard(seat, slot++, card);
}

std::string HandText(const CGame& game, u32 seat)
{
    std::string text;
    for (u32 card : game.m_nHand[seat - 1]) {
        if (!text.empty())
            text += ' ';
        text += card == NO_CARD ? std::string("--") : CardText(card);
    }
    return text;
}

std::string Flags(const bool* flags, u32 count)
{
    std::string text;
    for (u32 i = 0; i < count; ++i)
        text += flags[i] ? '1' : '0';
    return text;
}

std::vector<u32> Counts(const CGame& game, u32 seat)
{
    // Two pointers select the vector's range constructor, so this copies four counts.
    return {game.m_nSuitCount[seat - 1], game.m_nSuitCount[seat - 1] + 4};
}

void PlayTrick(CGame& game, const Plays& plays)
{
    for (const auto& [seat, card] : plays)
        game.PlayCard(seat, 1, Card(card));
}

TraceRecorder::TraceRecorder()
{
    // The list outlives each recorder, so lines left by an earlier one are dropped here.
    g_recorded.clear();
    SetTraceSink(&Record);
}

TraceRecorder::~TraceRecorder()
{
    SetTraceSink(nullptr);
}

const std::vector<std::string>& TraceRecorder::Lines() const
{
    return g_recorded;
}

void TraceRecorder::Clear()
{
    g_recorded.clear();
}

std::ostream& operator<<(std::ostream& os, const NamedCase& c)
{
    return os << c.name;
}
