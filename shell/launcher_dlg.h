#pragma once
// The program's main window: players, game type, options and names, then "&Start game".
#include "help_file.h"
#include "toolkit/dialog.h"

constexpr int IDM_ABOUTBOX = 0x0010;  // the about item of the system menu

enum LauncherControl {
    IDC_PLAYERS = 1000,
    IDC_GAME_TYPE = 1001,
    IDC_START_GAME = 1002,
    IDC_HELP = 1003,
    IDC_PICK_NAMES = 1171,
    IDC_SHOW_ALL_CARDS = 1176,
    IDC_DOUBLE_SHOOTS = 1177,
};

class CLauncherDlg : public CDialog {
public:
    CLauncherDlg();

    CComboBox m_cbGameType;  // 1001
    CComboBox m_cbPlayers;   // 1000
    int m_hIcon;             // the program icon's resource
    HelpPlaces m_helpPlaces = HelpPlaces::OfThisProgram();
    bool m_bTableOpen = false;  // "&Start game" is running its table

    void OnPlayersChanged();
    void OnGameTypeChanged();
    void OnStartGame();
    void OnPickNames();
    void OnShowAllCards();
    void OnDoubleShoots();
    void OnHelp();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnSysCommand(int commandId) override;

private:
    void FillGameTypes();
};
