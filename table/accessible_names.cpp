// SPDX-License-Identifier: GPL-3.0-or-later
// The names screen readers give the seats' controls. They follow what is on screen: a box names
// the card above it and what it does to it ("Keep" or "Play") only while the box and the card's
// face are shown, and the action button says what it does now.
#include "control_ids.h"
#include "model/format.h"
#include "model/settings.h"
#include "res/resource_ids.h"
#include "table_dlg.h"

namespace {

std::string WithoutMnemonic(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && ++i == caption.size()) break;
        shown += caption[i];
    }
    return shown;
}

bool ShowsFace(const CTableDlg& table, int picture) {
    const int bitmap = table.GetPictureBitmap(picture);
    return table.IsControlShown(picture) && bitmap >= IDB_CARD_FIRST && bitmap < IDB_CARD_FIRST + 52;
}

// "Keep Ace of hearts" while the box and the face are shown, else "Keep card 2" (or the given
// fallback): the box never names a card nobody can see.
std::string BoxName(const CTableDlg& table, std::uint32_t seat, std::uint32_t slot, const std::string& label,
                    const std::string& fallback) {
    const int picture = CardPictureId(seat, slot);
    if (table.IsControlShown(KeepBoxId(seat, slot)) && ShowsFace(table, picture))
        return label + " " + table.GetAccessibleName(picture);
    return fallback;
}

}  // namespace

void CTableDlg::NameSeatControls(std::uint32_t seat) {
    if (!IsSeat(seat)) return;
    const std::string who = DisplayName(seat);
    const char* name = who.c_str();
    for (std::uint32_t slot = 1; slot <= kHandSlots; ++slot) {
        const std::string label = GetDlgItemText(KeepLabelId(seat, slot));
        const std::string box = BoxName(*this, seat, slot, label, Format("%s card %u", label.c_str(), slot));
        SetAccessibleName(KeepBoxId(seat, slot), box + ", " + who);
    }
    const std::string action = WithoutMnemonic(GetDlgItemText(ActionButtonId(seat)));
    SetAccessibleName(ActionButtonId(seat), Format("%s, %s", action.c_str(), name));
    SetAccessibleName(BidBoxId(seat), Format("Bid, %s", name));
    SetAccessibleName(DrawBoxId(seat), Format("Cards drawn, %s", name));
    SetAccessibleName(TricksBoxId(seat), Format("Tricks, %s", name));
    SetAccessibleName(PanelFrameId(seat), Format("Seat %u, %s", seat, name));
}

void CTableDlg::NameKittyBoxes() {
    for (std::uint32_t slot = 1; slot <= kKittySlots; ++slot) {
        SetAccessibleName(KeepBoxId(0, slot), BoxName(*this, 0, slot, "Keep", Format("Keep kitty card %u", slot)));
    }
}
