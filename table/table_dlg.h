// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game table: six seat panels around the kitty and the trick area, a message log and a
// score list. One window shows one game of the engine and paces its steps on 500 ms timers; the
// seats' inputs supply their decisions and the engine's events drive the display.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "engine/game_engine.h"
#include "model/settings.h"
#include "prompts/action_button.h"
#include "table/seat_input.h"
#include "toolkit/dialog.h"

enum StepTimer : unsigned {
    TIMER_DEAL = 100,
    TIMER_BID = 101,
    TIMER_TRUMP = 102,
    TIMER_DISCARD = 103,
    TIMER_DRAW = 104,
    TIMER_PLAY = 105,
    // The window settles on screen for this long before the deal timer starts.
    TIMER_OPENING = 106,
};
constexpr unsigned kStepPeriodMs = kDefaultStepPeriodMs;  // unless --pace says otherwise
constexpr unsigned kOpeningPauseMs = 500;

// The seats and sides of the game the launcher's choices name.
SeatPlan ChosenSeatPlan();

// Where the hand stands. The discards and the play wait for a seat between their steps; the
// game is over once its last hand has been scored.
enum class TablePhase { Dealing, Bidding, NamingTrumps, Discarding, Drawing, Playing, GameOver };

class CTableDlg : public CDialog {
public:
    explicit CTableDlg(CDialog* parent = nullptr);
    ~CTableDlg() override;

    CListView m_lcScores;
    CListBox m_lbLog;
    int m_bKeepBox[33];                      // seats 1..5 at (seat - 1) * 5 + slot - 1, kitty 25..27, seat 6 28..32
    std::unique_ptr<CGameEngine> m_pEngine;  // the game shown, from the window's set-up on
    u32 m_nPlaySlot;
    unsigned m_nTimer;
    bool m_bStepTimerArmed;  // a step is due; no seat's input counts until it has run
    bool m_bConfirming;      // an action button's confirmation runs (it may wait in a message box)
    CActionButton m_btnAction[6];
    std::unique_ptr<ISeatInput> m_pSeatInput[kSeats];  // per seat; a person's input unless replaced

    TablePhase CurrentPhase() const;
    CGameEngine& Engine() { return *m_pEngine; }
    const CGameEngine& Engine() const { return *m_pEngine; }
    // Applies the action and shows what it changed; false when the engine refused it.
    bool ApplyAndShow(const Action& action);
    // Shows one event of an action of the given kind; false once the table has closed under a
    // message box.
    bool ShowEvent(const Event& event, ActionKind cause);
    ISeatInput& SeatInput(u32 seat);  // seats 1..4
    void SetSeatInput(u32 seat, std::unique_ptr<ISeatInput> input);

    // The seats of the game in play, 1..ShownSeats(); the panels beyond are hidden.
    u32 ShownSeats() const;
    static int KeepValueIndex(u32 seat, u32 slot);  // into m_bKeepBox; seat 0 = kitty
    static std::vector<int> KittyKeepIds();         // the kitty's keep boxes and their labels
    static std::vector<int> KittyPanelIds();        // the kitty's frame and pictures
    std::vector<int> PlayedCardIds() const;         // the trick pictures of the seats shown

    // Display.
    void ShowCard(u32 code, int id);
    void ShowHand(u32 seat, bool show);
    void ShowKitty(bool show);
    void ShowSeatPanel(u32 seat, bool show);
    void ShowSeatControls(u32 seat, bool show);
    void ShowPlayedCard(u32 seat, bool show);
    void ShowPlayedCards(bool show);  // every shown seat's, as one change
    void ShowKittyPanel(bool show);
    void ShowKittyKeeps(bool show);
    void PushKeepBoxes();  // m_bKeepBox -> the 33 boxes
    void PullKeepBoxes();  // the 33 boxes -> m_bKeepBox
    void AddLogLine(std::string text);
    void SetUpDisplay();
    static std::string ScoreText(i32 value);
    std::string TallyText(u32 side);
    // What screen readers call a seat's controls and the kitty's boxes, as they are shown now.
    void NameSeatControls(u32 seat);
    void NameKittyBoxes();
    // The colour of a seat frame as the table's state gives it; false = default colours.
    bool FrameColour(int id, Rgb& colour) const;

    // The deal and the draw.
    void ShowNewHand();
    void RunDealStep();
    void RunDrawStep();

    // The seat modes.
    void SetDiscardMode();
    void SetPlayMode();

    // The phases' steps and what each shows of its events.
    void RunBidStep();
    void RunTrumpStep();
    void RunDiscardStep();
    void OnDiscardBox(u32 seat);
    bool AnyKeepChecked(u32 seat);
    void ConfirmDiscard(const SeatKeeps& choice);
    void RunPlayStep();
    void OnPlayBox(u32 seat, u32 slot);
    void ConfirmPlay(u32 slot);
    void ShowTrickWon(const Event& event);
    void ShowHandResult();
    void ShowGameEnd();
    // Arms the step timer that paces what the engine waits for next, or applies at once the
    // steps that no timer paces (the end of a trick, the hand's score, the next hand).
    void PaceNextStep();

    // A seat's boxes and action button, handed to the phase that owns them. They count only
    // while the table waits for that seat: a late click from another seat does nothing.
    void OnKeepBox(u32 seat, u32 slot);
    void OnActionButton(u32 seat);
    bool AwaitsSeat(u32 seat) const;

    // A seat whose turn is waiting for its boxes and action button gets the keyboard.
    void FocusTurnSeat();

    void StopStepTimer();
    void StartStepTimer(unsigned id, unsigned periodMs = g_nStepPeriodMs);

    // Seats that are not people at the screen.
    bool IsComputerSeat(u32 seat) const;
    u32 LonePersonSeat() const;             // the one seat a person plays, or 0
    bool HandAlwaysFaceUp(u32 seat) const;  // seat 0 = kitty
    u32 SeatAskedAt(unsigned step) const;   // 0 when the step asks no seat
    void PrepareSeatFor(unsigned step);
    bool SeatReadyFor(unsigned step);

    void OnTimer(unsigned id) override;  // public so tests can send a stray id

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCtlColor(int id, Rgb& background) override;

private:
    void BindSeatControls();
    bool MayEndGame();  // at once when the game is over, else when the player confirms
    void CloseTable(int result);
};
