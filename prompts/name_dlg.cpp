/*
 * Asks for a player's name in a box that offers the default names. OnInitDialog fills the box and
 * picks the caption from the flags given to the constructor; OnOK reads the text back, cleans it
 * and writes it to the target. The target must therefore outlive the dialog, and it is written
 * nowhere else here.
 */
#include "prompts/name_dlg.h"
#include "model/name_text.h"
#include "model/settings.h"
#include "res/resource_ids.h"
#include "toolkit/translate.h"

namespace {
constexpr int kNameBox = IDC_NAME_BOX;
constexpr u32 kPlayersWithOnePartner = 4;
}  // namespace

CNameDlg::CNameDlg(CDialog* parent, bool you, bool partner, u32 number, std::string* target)
    : CDialog(IDD_NAME, parent), m_bYou(you), m_bPartner(partner), m_nNumber(number), m_pTarget(target) {}

void CNameDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Control(dx, kNameBox, m_cbNames);
    DDX_CBString(dx, kNameBox, m_strName);
}

bool CNameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    for (const char* name : g_strDefaultName) m_cbNames.AddString(name);
    m_cbNames.SetCurSel(0);
    m_cbNames.LimitText(static_cast<int>(kNameCharacters),
                        Tr("NamePrompt", "At most %1 characters").Arg(static_cast<long long>(kNameCharacters)));

    // A seat number takes precedence over the other flags. It is no constructor argument, so it
    // must be set before the dialog opens.
    if (m_nSeat != 0)
        SetWindowText(Tr("NamePrompt", "Player %1 name").Arg(m_nSeat));
    else if (m_bYou)
        SetWindowText(Tr("NamePrompt", "Your name"));
    else if (m_bPartner && g_nPlayers == kPlayersWithOnePartner)
        SetWindowText(Tr("NamePrompt", "Partner name"));
    else if (m_bPartner)
        SetWindowText(Tr("NamePrompt", "Partner %1 name").Arg(m_nNumber));
    else
        SetWindowText(Tr("NamePrompt", "Opponent %1 name").Arg(m_nNumber));
    return true;
}

void CNameDlg::OnOK() {
    // Brings the box's text into m_strName, which must happen before it is cleaned and copied.
    UpdateData(true);
    // A name stays on one line of the table, steers nothing around it and is not too long for it.
    m_strName = KeptName(m_strName);
    // A null target is allowed; the name is then found only in m_strName.
    if (m_pTarget) *m_pTarget = m_strName;
    CDialog::OnOK();
}
