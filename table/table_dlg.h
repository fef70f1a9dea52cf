#pragma once
// The game table: six seat panels around the kitty and the trick area, a message log and a
// score list. One window plays one game; its phases advance on 500 ms step timers.
#include <cstdint>
#include <string>
#include "model/game.h"
#include "prompts/action_button.h"
#include "toolkit/dialog.h"

enum StepTimer : unsigned {
    TIMER_DEAL = 100,
    TIMER_BID = 101,
    TIMER_TRUMP = 102,
    TIMER_DISCARD = 103,
    TIMER_DRAW = 104,
    TIMER_PLAY = 105,
};
constexpr unsigned kStepPeriodMs = 500;

class CTableDlg : public CDialog {
public:
    explicit CTableDlg(CDialog* parent = nullptr);
    ~CTableDlg() override;

    CListView m_lcScores;  // 1038
    CListBox m_lbLog;      // 1037
    int m_bKeepBox[33];    // seats 1..5 at (seat - 1) * 5 + slot - 1, kitty 25..27, seat 6 28..32
    CGame* m_pGame;
    bool m_bCardUsed[52];
    std::uint32_t m_nDealer;
    std::uint32_t m_nTurn;
    std::uint32_t m_nTurnSlot;
    std::uint32_t m_nBidder;
    std::uint32_t m_nHighBid;
    std::uint32_t m_nHighBidder;
    std::uint32_t m_nTrump;
    bool m_bDiscardPhase;
    bool m_bPlayPhase;
    std::uint32_t m_nPlaySlot;
    unsigned m_nTimer;
    CActionButton m_btnAction[6];

    // Seats whose panels are shown: 1..4 always, 5 and 6 with that many players.
    static std::uint32_t ShownSeats();
    static int KeepValueIndex(std::uint32_t seat, std::uint32_t slot);  // into m_bKeepBox; seat 0 = kitty

    // Display.
    void ShowCard(std::uint32_t code, int id);
    void ShowHand(std::uint32_t seat, bool show);
    void ShowKitty(bool show);
    void ShowSeatPanel(std::uint32_t seat, bool show);
    void ShowSeatControls(std::uint32_t seat, bool show);
    void ShowPlayedCard(std::uint32_t seat, bool show);
    void ShowKittyPanel(bool show);
    void ShowKittyKeeps(bool show);
    void PushKeepBoxes();  // m_bKeepBox -> the 33 boxes
    void PullKeepBoxes();  // the 33 boxes -> m_bKeepBox
    void AddLogLine(std::string text);
    void SetUpDisplay();
    static std::string ScoreText(std::int32_t value);
    std::string TallyText(std::uint32_t side);
    // The colour of a seat frame as the table's state gives it; false = default colours.
    bool FrameColour(int id, Rgb& colour) const;

    // Deal, draw and the seat modes.
    std::uint32_t GetRandomCard();
    std::uint32_t DrawFreshCard();
    void NewHand();
    void RunDealStep();
    void RunDrawStep();
    void SetDiscardMode();
    void SetPlayMode();
    void ArmPlayPhase();  // play mode, m_bPlayPhase, TIMER_PLAY: how the draw and the discards end

    // The phases.
    void RunBidStep();
    void RunTrumpStep();
    void RunDiscardStep();
    void OnKeepBox(std::uint32_t seat, std::uint32_t slot);
    bool AnyKeepChecked(std::uint32_t seat);
    void OnActionButton();
    void RunPlayStep();
    void EndTrick();
    void ShowHandResult();

    // Where a seat's bid and trump prompts open: beside and below its panel, in screen pixels.
    void PromptPosition(std::uint32_t seat, int& x, int& y) const;

    void StopStepTimer();
    void StartStepTimer(unsigned id);

    void OnTimer(unsigned id) override;  // public so tests can send a stray id

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCtlColor(int id, Rgb& background) override;

private:
    void ConfirmDiscard();
    void EndDiscardPhase();
    void ConfirmPlay();
    void ShowGameEnd();
    void CloseTable(int result);
};
