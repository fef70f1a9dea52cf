#pragma once
// A person at the screen: bids and trumps in a prompt beside the seat's panel, keeps and plays
// with the seat's boxes and action button.
#include "table/seat_input.h"

class CTableDlg;

class CPersonInput : public ISeatInput {
public:
    explicit CPersonInput(CTableDlg& table) : m_table(table) {}

    std::uint32_t ChooseBid(const BidRequest& request) override;
    std::uint32_t ChooseTrump(std::uint32_t seat) override;
    bool UsesActionButton() const override { return true; }
    SeatKeeps ChooseKeeps(std::uint32_t seat) override;
    std::uint32_t ChoosePlaySlot(std::uint32_t seat) override;

private:
    CTableDlg& m_table;
};
