// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Engines on a stacked deck, and the steps that drive them, for the tests that need a known
// hand: seat 1 deals the first hand, so the deal goes to seats 4, 3, 2, 1 and the kitty.
#include <string>

#include "engine/game_engine.h"

// The hands of seats 1..4 (index seat - 1) and the kitty, five and three card names each, then
// the cards of the draw in the order they are drawn; the seeded generator follows them.
GameSettings StackedSettings(const std::string (&hands)[4], const std::string& kitty, const std::string& draws = "",
                             bool doubleShoots = false);

// Applies the action and fails the test when it is refused.
ApplyResult ApplyOrFail(CGameEngine& engine, const Action& action);
// Applies the game's own steps until a seat is to decide, or the game is over.
void RunGameSteps(CGameEngine& engine);
// Keeps the listed cards of the seat's hand ("" keeps none); the bidder's kitty cards likewise.
Action KeepCards(const CGameEngine& engine, u32 seat, const std::string& hand, const std::string& kitty = "");
// Offers the seat's turn and plays the named card from wherever it is in the hand.
void PlayNamed(CGameEngine& engine, u32 seat, const std::string& card);
