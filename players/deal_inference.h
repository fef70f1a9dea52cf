// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Deals of the unseen cards weighted by what the other seats said and did: a seat that bid holds,
// in most deals, a hand that would have bid as much; a seat that passed, one that would have
// passed; the bidder, one that suits its trumps; a seat that kept n cards, about n trumps. Each
// deal is drawn at random and kept with the chance its hands give (rejection), so the deals
// follow the inferred hands without ever ruling a hand out.
#include "players/hand_outlook.h"

// The bid a hand's top trumps and length are worth in its best suit, or in `suit` when given:
// two top trumps for 15, one more for each five points; three trumps or more count as one more.
i32 BidWorth(CardMask cards, u32 suit = NO_TRUMP);

// The chance that `seat`, other than the viewing one, bid and kept as it did. Before the play,
// `dealt` is its hand as dealt and `keptFrom` what it chose its keeps from (the bidder's kitty
// included); during the play both are its cards after the draw, played ones included.
double HandLikelihood(const SeatView& view, u32 seat, CardMask dealt, CardMask keptFrom, bool afterDraw);

// The kitty cards the seat has seen (the bidder's, at its discard).
CardMask KittyCards(const SeatView& view);

// ImagineDeal with the other seats' hands and the kitty drawn by their likelihood.
ImaginedDeal ImagineInferredDeal(const SeatView& view, PlayerRandom& random);

// DealHiddenHands with the other seats' hands drawn by their likelihood.
void DealInferredHands(const SeatView& view, PlayerRandom& random, CardMask hands[4]);
