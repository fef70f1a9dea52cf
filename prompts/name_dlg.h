// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompt that asks for one player's name.
#include <string>
#include "model/cards.h"  // u32
#include "toolkit/dialog.h"

class CNameDlg : public CDialog {
public:
    CNameDlg(CDialog* parent, bool you, bool partner, u32 number, std::string* target);

    CComboBox m_cbNames;
    std::string m_strName;
    bool m_bYou;
    bool m_bPartner;
    u32 m_nNumber;
    std::string* m_pTarget;     // the seat's player name; not owned
    std::uint32_t m_nSeat = 0;  // when set, the caption names this seat instead

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
};
