/*
 * Builds the values that describe one change to a game, and compares them. The builders start from
 * a default Action through ActionOf and fill in just the fields their kind uses, so the rest keep
 * their defaults and two actions built from the same arguments compare equal.
 */
#include "engine/actions.h"

#include <algorithm>
#include <iterator>

bool Action::operator==(const Action& other) const {
    // Fields the kind does not use are compared too, so a stray value in one makes two otherwise
    // like actions differ.
    return kind == other.kind && seat == other.seat && bid == other.bid && suit == other.suit &&
           std::equal(std::begin(keep), std::end(keep), std::begin(other.keep)) &&
           std::equal(std::begin(kittyKeep), std::end(kittyKeep), std::begin(other.kittyKeep)) && slot == other.slot;
}

namespace {
Action ActionOf(ActionKind kind, u32 seat) {
    Action action;
    action.kind = kind;
    action.seat = seat;
    return action;
}
}  // namespace

Action GameStep(ActionKind kind) { return ActionOf(kind, 0); }

Action BidAction(u32 seat, i32 bid) {
    Action action = ActionOf(ActionKind::Bid, seat);
    action.bid = bid;
    return action;
}

Action TrumpsAction(u32 seat, u32 suit) {
    Action action = ActionOf(ActionKind::NameTrumps, seat);
    action.suit = suit;
    return action;
}

Action KeepsAction(u32 seat, const bool (&keep)[kHandSlots], const bool (&kittyKeep)[kKittySlots]) {
    Action action = ActionOf(ActionKind::Keeps, seat);
    std::copy(std::begin(keep), std::end(keep), std::begin(action.keep));
    std::copy(std::begin(kittyKeep), std::end(kittyKeep), std::begin(action.kittyKeep));
    return action;
}

Action PlayAction(u32 seat, u32 slot) {
    Action action = ActionOf(ActionKind::PlayCard, seat);
    action.slot = slot;
    return action;
}
