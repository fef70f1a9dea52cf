// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A person at the screen: bids and trumps in a prompt beside the seat's panel, keeps and plays
// with the seat's boxes and action button.
#include "table/seat_input.h"

class CTableDlg;

class CPersonInput : public ISeatInput {
public:
    explicit CPersonInput(CTableDlg& table) : m_table(table) {}

    u32 ChooseBid(const BidRequest& request) override;
    u32 ChooseTrump(u32 seat) override;
    bool UsesActionButton() const override { return true; }
    SeatKeeps ChooseKeeps(u32 seat) override;
    u32 ChoosePlaySlot(u32 seat) override;

private:
    CTableDlg& m_table;
};
