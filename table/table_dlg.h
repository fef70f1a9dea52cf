#pragma once
// The game table: six seat panels around the kitty and the trick area, a message log and a
// score list. One window plays one game; its phases advance on 500 ms step timers.
#include <cstdint>
#include <memory>
#include <string>
#include "model/game.h"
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
};
constexpr unsigned kStepPeriodMs = 500;

// Where the hand stands. The discards and the play wait for a seat between their steps; the
// game is over once its last hand has been scored.
enum class TablePhase { Dealing, Bidding, NamingTrumps, Discarding, Drawing, Playing, GameOver };

class CTableDlg : public CDialog {
public:
    explicit CTableDlg(CDialog* parent = nullptr);
    ~CTableDlg() override;

    CListView m_lcScores;
    CListBox m_lbLog;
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
    std::unique_ptr<ISeatInput> m_pSeatInput[4];  // seats 1..4; a person's input unless replaced

    TablePhase CurrentPhase() const;
    ISeatInput& SeatInput(std::uint32_t seat);  // seats 1..4
    void SetSeatInput(std::uint32_t seat, std::unique_ptr<ISeatInput> input);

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
    // What screen readers call a seat's controls and the kitty's boxes, as they are shown now.
    void NameSeatControls(std::uint32_t seat);
    void NameKittyBoxes();
    // The colour of a seat frame as the table's state gives it; false = default colours.
    bool FrameColour(int id, Rgb& colour) const;

    // The deal and the draw.
    std::uint32_t GetRandomCard();
    std::uint32_t DrawFreshCard();
    void DealCardAtCursor();
    void NewHand();
    void StartDeal();
    void RunDealStep();
    void StartDraw();
    void RunDrawStep();

    // The seat modes.
    void SetDiscardMode();
    void SetPlayMode();

    // The phases: each starts where the one before ends.
    void StartBidding();
    void RunBidStep();
    void StartTrumps();
    void RunTrumpStep();
    void StartDiscards();
    void RunDiscardStep();
    void OnDiscardBox(std::uint32_t seat);
    bool AnyKeepChecked(std::uint32_t seat);
    void ConfirmDiscard(const KeepChoice& choice);
    void StartPlay();
    void RunPlayStep();
    void OnPlayBox(std::uint32_t seat, std::uint32_t slot);
    void ConfirmPlay(std::uint32_t slot);
    void NextPlayTurn();
    void EndTrick();
    void ShowHandResult();

    // A seat's boxes and action button, handed to the phase that owns them.
    void OnKeepBox(std::uint32_t seat, std::uint32_t slot);
    void OnActionButton();

    // A seat whose turn is waiting for its boxes and action button gets the keyboard.
    void FocusTurnSeat();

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
    void BindSeatControls();
    void ShowGameEnd();
    bool MayEndGame();  // at once when the game is over, else when the player confirms
    void CloseTable(int result);
};
