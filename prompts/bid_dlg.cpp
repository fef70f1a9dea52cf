#include "prompts/bid_dlg.h"
#include <iterator>
#include "engine/bid_rule.h"
#include "model/settings.h"
#include "prompts/prompt_alt_key.h"
#include "res/resource_ids.h"

namespace {
constexpr int kFirstOption = IDC_BID_FIRST;  // "15", "20", "25", "30", "Pass"
constexpr int kPassChoice = 4;
constexpr u32 kBidOfChoice[] = {15, 20, 25, 30, 0};
constexpr int kOptionCount = static_cast<int>(std::size(kBidOfChoice));
}  // namespace

CBidDlg::CBidDlg(CDialog* parent, u32 currentBid, u32 seat, bool dealer, int x, int y)
    : CDialog(IDD_BID, parent), m_nCurrentBid(currentBid), m_nSeat(seat), m_bDealer(dealer), m_nPosX(x), m_nPosY(y) {
    OnClickedRange(kFirstOption, kFirstOption + kOptionCount - 1, [this](int id) { OnChoice(id); });
}

void CBidDlg::DoDataExchange(CDataExchange& dx) { DDX_Radio(dx, kFirstOption, m_nChoice); }

bool CBidDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(DisplayName(m_nSeat));
    FitWidthToCaption();
    MoveWindowTo(m_nPosX, m_nPosY);

    // Only the bids the rules allow stay enabled; "Pass" always stays.
    for (int choice = 0; choice < kPassChoice; ++choice) {
        const i32 bid = static_cast<i32>(kBidOfChoice[choice]);
        if (!IsAllowedBid(static_cast<i32>(m_nCurrentBid), m_bDealer, bid)) EnableControl(kFirstOption + choice, false);
    }

    m_nBid = 0;
    m_nChoice = kPassChoice;
    SetForegroundWindow();
    UpdateData(false);
    m_nPromptTimer = StartAltKeyTimer(*this);
    // The keyboard starts on the choice already made, so the arrows change it and Space or
    // Enter confirms it; the first option would be bid by one stray Space.
    GotoDlgCtrl(kFirstOption + m_nChoice);
    return false;
}

void CBidDlg::OnChoice(int /*id*/) {
    UpdateData(true);
    if (m_nChoice >= 0 && m_nChoice < kOptionCount) m_nBid = kBidOfChoice[m_nChoice];
}

void CBidDlg::OnTimer(unsigned id) {
    DeliverAltKey(*this, m_nPromptTimer);
    CDialog::OnTimer(id);
}
