// A seat's boxes and action button, and the input behind each seat: clicks go to the phase
// that waits for them, and a person's input is there until something else takes the seat.
#include "table/person_input.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"

void CTableDlg::BindSeatControls() {
    // Only seats 1..4 play; the panels of seats 5 and 6 and the kitty's boxes never act.
    for (std::uint32_t seat = 1; seat <= kPlayingSeats; ++seat) {
        m_pSeatInput[seat - 1] = std::make_unique<CPersonInput>(*this);
        OnClicked(ActionButtonId(seat), [this, seat] { OnActionButton(seat); });
        for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
            OnClicked(KeepBoxId(seat, slot), [this, seat, slot] { OnKeepBox(seat, slot); });
        }
    }
}

ISeatInput& CTableDlg::SeatInput(std::uint32_t seat) {
    return *m_pSeatInput[IsPlayingSeat(seat) ? seat - 1 : 0];
}

void CTableDlg::SetSeatInput(std::uint32_t seat, std::unique_ptr<ISeatInput> input) {
    if (IsPlayingSeat(seat) && input) m_pSeatInput[seat - 1] = std::move(input);
}

void CTableDlg::OnKeepBox(std::uint32_t seat, std::uint32_t slot) {
    if (!AwaitsSeat(seat) || slot < 1 || slot > kHandSlots) return;
    if (CurrentPhase() == TablePhase::Playing) {
        OnPlayBox(seat, slot);
    } else {
        OnDiscardBox(seat);
    }
    // Whatever the phase, the box last ticked is the card a play would take.
    m_nPlaySlot = IsDlgButtonChecked(KeepBoxId(seat, slot)) ? slot : 0;
}

void CTableDlg::OnActionButton(std::uint32_t seat) {
    // Only while the seat's turn waits for it, and only while the button can be pressed.
    const int button = ActionButtonId(seat);
    if (!AwaitsSeat(seat) || !IsControlShown(button) || !IsControlEnabled(button)) return;
    PullKeepBoxes();
    ISeatInput& input = SeatInput(seat);
    // A confirmation can wait in a message box; no click counts until it is done.
    m_bConfirming = true;
    switch (CurrentPhase()) {
    case TablePhase::Discarding: ConfirmDiscard(input.ChooseKeeps(seat)); break;
    case TablePhase::Playing: ConfirmPlay(input.ChoosePlaySlot(seat)); break;
    default: break;
    }
    m_bConfirming = false;
}
