/*
 * Makes the user name a trump suit before the prompt closes. A click on an option runs OnChoice,
 * which copies the radio choice into m_nSuit, and OnOK and OnCancel both refuse to close while
 * that still holds kNoSuit. A timer started on opening delivers one Alt key press.
 */
#include "prompts/trump_dlg.h"
#include "model/settings.h"
#include "prompts/prompt_alt_key.h"
#include "res/resource_ids.h"
#include "toolkit/translate.h"

namespace {
constexpr int kFirstOption = IDC_TRUMP_FIRST;  // "Clubs", "Diamonds", "Hearts", "Spades": the suit numbers
constexpr int kSuitCount = 4;
// One past the last suit number, so it cannot be mistaken for a real choice.
constexpr u32 kNoSuit = 4;
}  // namespace

CTrumpDlg::CTrumpDlg(CDialog* parent, u32 seat, int x, int y)
    : CDialog(IDD_TRUMP, parent), m_nSeat(seat), m_nPosX(x), m_nPosY(y) {
    OnClickedRange(kFirstOption, kFirstOption + kSuitCount - 1, [this](int id) { OnChoice(id); });
}

void CTrumpDlg::DoDataExchange(CDataExchange& dx) { DDX_Radio(dx, kFirstOption, m_nChoice); }

bool CTrumpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(DisplayName(m_nSeat));
    FitWidthToCaption();
    MoveWindowTo(m_nPosX, m_nPosY);
    m_nSuit = kNoSuit;
    SetForegroundWindow();
    m_nPromptTimer = StartAltKeyTimer(*this);
    return true;
}

void CTrumpDlg::OnChoice(int /*id*/) {
    // Refreshes m_nChoice from the radio buttons; its position is the suit number, so the third
    // option gives 2.
    UpdateData(true);
    if (m_nChoice >= 0 && m_nChoice < kSuitCount) m_nSuit = static_cast<u32>(m_nChoice);
}

void CTrumpDlg::OnOK() {
    if (m_nSuit == kNoSuit) {
        MessageBox(Tr("TrumpPrompt", "You must name trumps"));
        // Returning without the base call keeps the prompt open.
        return;
    }
    CDialog::OnOK();
}

// The caller needs a suit, so Escape closes only once one is chosen, like OK.
void CTrumpDlg::OnCancel() { OnOK(); }

void CTrumpDlg::OnTimer(unsigned id) {
    DeliverAltKey(*this, m_nPromptTimer);
    CDialog::OnTimer(id);
}
