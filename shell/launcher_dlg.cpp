#include "launcher_dlg.h"

#include <algorithm>
#include <iterator>

#include "about_dlg.h"
#include "launcher_rules.h"
#include "model/format.h"
#include "model/settings.h"
#include "prompts/name_dlg.h"
#include "res/resource_ids.h"
#include "table/control_ids.h"
#include "table/table_dlg.h"
#include "toolkit/translate.h"

namespace {
constexpr int ComputerSeatBoxId(u32 seat) { return IDC_COMPUTER_SEAT_FIRST + static_cast<int>(seat) - 1; }
}  // namespace

CLauncherDlg::CLauncherDlg() : CDialog(IDD_LAUNCHER), m_hIcon(IDR_MAINFRAME) {
    OnSelChange(IDC_PLAYERS, [this] { OnPlayersChanged(); });
    OnSelChange(IDC_GAME_TYPE, [this] { OnGameTypeChanged(); });
    OnClicked(IDC_START_GAME, [this] { OnStartGame(); });
    OnClicked(IDC_PICK_NAMES, [this] { OnPickNames(); });
    OnClicked(IDC_SHOW_ALL_CARDS, [this] { OnShowAllCards(); });
    OnClicked(IDC_DOUBLE_SHOOTS, [this] { OnDoubleShoots(); });
    OnClicked(IDC_HELP, [this] { OnHelp(); });
    OnClicked(IDC_DEFAULTS, [this] { OnDefaults(); });
    for (u32 seat = 1; seat <= kPlayingSeats; ++seat)
        OnClicked(ComputerSeatBoxId(seat), [this, seat] { OnComputerSeat(seat); });
}

void CLauncherDlg::DoDataExchange(CDataExchange& dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_GAME_TYPE, m_cbGameType);
    DDX_Control(dx, IDC_PLAYERS, m_cbPlayers);
}

bool CLauncherDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string about = Tr("Launcher", LoadResourceString(IDS_ABOUTBOX));
    if (!about.empty()) AddSystemMenuItem(IDM_ABOUTBOX, about);
    SetIcon(m_hIcon);
    // The combos' labels are separate statics; screen readers would read only the values.
    SetAccessibleName(IDC_PLAYERS, Tr("Launcher", "Number of players"));
    SetAccessibleName(IDC_GAME_TYPE, Tr("Launcher", "Game type"));

    g_nPlayers = kMinPlayers;
    for (u32 players = kMinPlayers; players <= kMaxPlayers; ++players) m_cbPlayers.AddString(Format("%u", players));
    m_kept = ReadKeptChoices();
    ShowChoices(m_kept);
    return true;
}

// Through the controls' own handlers, so the settings follow the controls as after a user's clicks.
void CLauncherDlg::ShowChoices(const LauncherChoices& choices) {
    g_nGameType = 0;
    m_cbPlayers.SetCurSel(static_cast<int>(choices.players - kMinPlayers));
    OnPlayersChanged();
    m_cbGameType.SetCurSel(static_cast<int>(choices.gameType) - 1);
    OnGameTypeChanged();
    CheckDlgButton(IDC_SHOW_ALL_CARDS, choices.showAllCards);
    OnShowAllCards();
    CheckDlgButton(IDC_DOUBLE_SHOOTS, choices.doubleShoots);
    OnDoubleShoots();
    for (u32 seat = 1; seat <= kPlayingSeats; ++seat) {
        CheckDlgButton(ComputerSeatBoxId(seat), choices.computerSeat[seat - 1]);
        OnComputerSeat(seat);
    }
    std::copy(std::begin(choices.names), std::end(choices.names), g_strPlayerName);
}

void CLauncherDlg::OnPlayersChanged() {
    const int index = m_cbPlayers.GetCurSel();
    // The list is editable; text that is not one of its entries leaves the choice as it was.
    if (index < 0 || index > static_cast<int>(kMaxPlayers - kMinPlayers)) {
        m_cbPlayers.SetCurSel(static_cast<int>(g_nPlayers - kMinPlayers));
        return;
    }
    g_nPlayers = static_cast<u32>(index) + kMinPlayers;
    g_nGameType = KeptGameType(g_nGameType, g_nPlayers);
    FillGameTypes();
}

void CLauncherDlg::FillGameTypes() {
    m_cbGameType.ResetContent();
    for (u32 type = 1; type <= OfferedGameTypes(g_nPlayers); ++type)
        m_cbGameType.AddString(Tr("Launcher", g_strGameTypeName[type - 1]));
    m_cbGameType.SetCurSel(static_cast<int>(g_nGameType) - 1);
}

void CLauncherDlg::OnGameTypeChanged() {
    const int index = m_cbGameType.GetCurSel();
    if (index < 0 || index >= static_cast<int>(OfferedGameTypes(g_nPlayers))) {
        m_cbGameType.SetCurSel(static_cast<int>(g_nGameType) - 1);
        return;
    }
    g_nGameType = static_cast<u32>(index) + 1;
}

void CLauncherDlg::OnStartGame() {
    // One game at a time: a late click that reaches the launcher while a table runs is dropped.
    if (m_bTableOpen) return;
    KeepCurrentChoices();
    g_nSides = g_nPlayers / g_nGameType;
    m_bTableOpen = true;
    CTableDlg table(nullptr);
    table.DoModal();
    m_bTableOpen = false;
}

void CLauncherDlg::OnPickNames() {
    for (const NamePrompt& prompt : NamePromptOrder(g_nPlayers, g_nGameType)) {
        std::string* target = &g_strPlayerName[prompt.seat - 1];
        // Cancel asks the same seat again: every seat leaves with an answer.
        for (;;) {
            CNameDlg dialog(nullptr, prompt.you, prompt.partner, prompt.number, target);
            if (prompt.bySeat) dialog.m_nSeat = prompt.seat;
            if (dialog.DoModal() != IDCANCEL) break;
        }
    }
}

void CLauncherDlg::OnShowAllCards() { g_bShowAllCards = IsDlgButtonChecked(IDC_SHOW_ALL_CARDS); }

void CLauncherDlg::OnDoubleShoots() { g_bDoubleShoots = IsDlgButtonChecked(IDC_DOUBLE_SHOOTS); }

void CLauncherDlg::OnComputerSeat(u32 seat) {
    if (IsPlayingSeat(seat)) g_bComputerSeat[seat - 1] = IsDlgButtonChecked(ComputerSeatBoxId(seat));
}

void CLauncherDlg::OnHelp() { ShowHelp(*this, m_helpPlaces); }

void CLauncherDlg::OnDefaults() {
    // The table reads the settings while it runs; a late click must not change them under it.
    if (!m_bTableOpen) ShowChoices(LauncherChoices{});
}

// Writing the file takes milliseconds (a lock, a new file, a rename): only a change is written.
void CLauncherDlg::KeepCurrentChoices() {
    const LauncherChoices current = CurrentChoices();
    if (current == m_kept) return;
    KeepChoices(current);
    m_kept = current;
}

void CLauncherDlg::OnOK() {
    KeepCurrentChoices();
    CDialog::OnOK();
}

void CLauncherDlg::OnCancel() {
    KeepCurrentChoices();
    CDialog::OnCancel();
}

void CLauncherDlg::OnSysCommand(int commandId) {
    if ((commandId & ~0xF) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(commandId);
}
