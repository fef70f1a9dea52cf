// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays games on the real table window, offscreen and on the manual clock, one step handler at a
// time: timer ticks are fired by advancing the clock, prompts are answered by the modal driver and
// the seats' buttons are clicked as a person would. Seeded, so every run plays the same games.
#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "table/table_dlg.h"

// The step handlers a person waits for, by what they do.
enum class Step {
    kDealTick,      // one card dealt
    kBidTick,       // a seat's bid prompt opened and answered
    kTrumpTick,     // the trump prompt opened and answered
    kDiscardTurn,   // a seat's discard turn set up
    kDiscardPress,  // "Discard" pressed
    kDrawTick,      // one card drawn
    kPlayTurn,      // a seat's play turn set up, its legal cards offered
    kPlayPress,     // "Play" pressed on a trick's first three cards
    kTrickEnd,      // "Play" pressed on a trick's last card: the trick is taken
    kHandResult,    // "Play" pressed on the hand's last card: the hand is scored
    kGameOver,
};

class TableDriver {
public:
    // Every seat is called `name` when one is given, else the seats are unnamed.
    explicit TableDriver(unsigned seed, const std::string& name = std::string());
    ~TableDriver();

    Step NextStep() const;  // what Run() will do
    // One step handler and the repaints it causes; a game that is over is replaced by a new one.
    void Run();
    u32 HandsPlayed() const;

private:
    void RunHandler();
    void OpenTable();
    void AnswerPrompt(CDialog& dialog);
    void PressDiscard();
    void PressPlay();
    unsigned ArmedStepTimer() const;

    std::mt19937 m_random;
    std::unique_ptr<CTableDlg> m_table;
};
