/*
 * Checks the rules for game types and name prompts by calling their functions directly, with no
 * window open. Types count from 1, so the number of types offered is also the highest type
 * allowed. The prompt tests go through one helper that compares a whole order field by field,
 * while the last test checks only bounds and duplicates.
 */
#include "shell/launcher_rules.h"

#include <gtest/gtest.h>

#include <set>

TEST(GameTypes, OfferedByNumberOfPlayers) {
    const struct { u32 players, offered; } cases[] = {{2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 3}};
    for (const auto& c : cases) EXPECT_EQ(OfferedGameTypes(c.players), c.offered) << c.players;
}

TEST(GameTypes, KeptWhereItFitsElseCutthroat) {
    // A previous type survives when it lies between 1 and the count offered for the new number of
    // players. With 4 players two types are offered, so 2 stays and 3 falls back to 1.
    const struct {
        u32 previous, players, kept;
    } cases[] = {
        {2, 4, 2}, {2, 6, 2}, {2, 5, 1}, {2, 2, 1},
        {3, 6, 3}, {3, 4, 1}, {1, 6, 1}, {0, 4, 1},  // the launcher's start: nothing chosen yet
        {7, 6, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeptGameType(c.previous, c.players), c.kept) << c.previous << " with " << c.players;
}

struct ExpectedPrompt {
    u32 seat;
    bool you, partner;
    u32 number;
};

static void ExpectOrder(u32 players, u32 type, std::vector<ExpectedPrompt> expected) {
    const std::vector<NamePrompt> prompts = NamePromptOrder(players, type);
    // A size mismatch must end the helper here, because the loop indexes both vectors by the same
    // i.
    ASSERT_EQ(prompts.size(), expected.size()) << players << " players, type " << type;
    for (std::size_t i = 0; i < prompts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << players << " players, type " << type << ", prompt " << i);
        EXPECT_EQ(prompts[i].seat, expected[i].seat);
        EXPECT_EQ(prompts[i].you, expected[i].you);
        EXPECT_EQ(prompts[i].partner, expected[i].partner);
        EXPECT_EQ(prompts[i].number, expected[i].number);
    }
}

TEST(NamePromptOrder, CutthroatAsksSeatsInOrder) {
    ExpectOrder(2, 1, {{1, true, false, 1}, {2, false, false, 2}});
    ExpectOrder(3, 1, {{1, true, false, 1}, {2, false, false, 2}, {3, false, false, 3}});
    ExpectOrder(4, 1, {{1, true, false, 1}, {2, false, false, 2}, {3, false, false, 3}, {4, false, false, 4}});
    ExpectOrder(
        5, 1,
        {{1, true, false, 1}, {2, false, false, 2}, {3, false, false, 3}, {4, false, false, 4}, {5, false, false, 5}});
    ExpectOrder(6, 1,
                {{1, true, false, 1},
                 {2, false, false, 2},
                 {3, false, false, 3},
                 {4, false, false, 4},
                 {5, false, false, 5},
                 {6, false, false, 6}});
}

// The team games' order, with the captions it gives, is checked where the launcher asks the names.

TEST(NamePromptOrder, StaysWithinTheSixSeatsForAnyArguments) {
    // The ranges run past the playable values on purpose. An empty order passes, since only the
    // prompts returned are checked.
    for (u32 players = 0; players <= 9; ++players) {
        for (u32 type = 0; type <= 5; ++type) {
            std::set<u32> seats;
            for (const NamePrompt& p : NamePromptOrder(players, type)) {
                EXPECT_GE(p.seat, 1u);
                EXPECT_LE(p.seat, kMaxPlayers);
                EXPECT_TRUE(seats.insert(p.seat).second) << "seat " << p.seat << " asked twice";
            }
        }
    }
}
