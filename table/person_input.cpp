#include "table/person_input.h"

#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

namespace {

// Right of the seat's line of boxes and below its cards, in screen pixels: the seat's own Bid,
// Draw and Tricks boxes stay in view beside the prompt.
void PromptPosition(const CTableDlg& table, u32 seat, int& x, int& y) {
    x = table.GetControlScreenRect(TricksBoxId(seat)).right;
    y = table.GetControlScreenRect(CardPictureId(seat, 3)).bottom;
}

}  // namespace

u32 CPersonInput::ChooseBid(const BidRequest& request) {
    int x = 0;
    int y = 0;
    PromptPosition(m_table, request.seat, x, y);
    CBidDlg prompt(&m_table, request.highBid, request.seat, request.dealer, x, y);
    prompt.DoModal();
    return prompt.m_nBid;
}

u32 CPersonInput::ChooseTrump(u32 seat) {
    int x = 0;
    int y = 0;
    PromptPosition(m_table, seat, x, y);
    CTrumpDlg prompt(&m_table, seat, x, y);
    prompt.DoModal();
    return prompt.m_nSuit;
}

// The boxes as they were when the action button was pressed.
SeatKeeps CPersonInput::ChooseKeeps(u32 seat) {
    SeatKeeps choice;
    for (u32 slot = 1; slot <= kHandSlots; ++slot) {
        choice.hand[slot - 1] = m_table.m_bKeepBox[CTableDlg::KeepValueIndex(seat, slot)] != 0;
    }
    for (u32 slot = 1; slot <= kKittySlots; ++slot) {
        choice.kitty[slot - 1] = m_table.m_bKeepBox[CTableDlg::KeepValueIndex(0, slot)] != 0;
    }
    return choice;
}

// The box last ticked.
u32 CPersonInput::ChoosePlaySlot(u32) { return m_table.m_nPlaySlot; }
