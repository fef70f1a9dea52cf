// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompt in which the user names trumps for the high bidder.
#include "model/cards.h"  // u32
#include "toolkit/dialog.h"

class CTrumpDlg : public CDialog {
public:
    CTrumpDlg(CDialog* parent, u32 seat, int x, int y);

    int m_nChoice = -1;  // 0 Clubs .. 3 Spades; -1 none
    u32 m_nSuit = 4;     // 0..3, 4 while none is chosen
    u32 m_nSeat;
    int m_nPosX;
    int m_nPosY;
    unsigned m_nPromptTimer = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(unsigned id) override;

private:
    void OnChoice(int id);
};
