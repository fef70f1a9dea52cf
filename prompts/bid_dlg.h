// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prompt in which the user enters one seat's bid.
#include "model/cards.h"  // u32
#include "toolkit/dialog.h"

class CBidDlg : public CDialog {
public:
    CBidDlg(CDialog* parent, u32 currentBid, u32 seat, bool dealer, int x, int y);

    int m_nChoice = -1;  // 0 "15", 1 "20", 2 "25", 3 "30", 4 "Pass"; -1 none
    u32 m_nCurrentBid;
    u32 m_nBid = 0;  // 15, 20, 25, 30, or 0 for a pass
    u32 m_nSeat;
    unsigned m_nPromptTimer = 0;
    bool m_bDealer;
    int m_nPosX;
    int m_nPosY;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnTimer(unsigned id) override;

private:
    void OnChoice(int id);
};
