// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's state as a display test sets it up: a position painted directly, which the rules
// would reach only through whole hands, or never.
#include "engine/game_engine.h"

struct EngineTestAccess {
    static CPartnersGame& Model(CGameEngine& engine) { return engine.m_game; }
    static void SetPosition(CGameEngine& engine, EnginePhase phase, u32 dealer, u32 turn, u32 highBidder) {
        engine.m_phase = phase;
        engine.m_nDealer = dealer;
        engine.m_nTurn = turn;
        engine.m_nHighBidder = highBidder;
    }
};
