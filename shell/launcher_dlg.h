// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's main window: players, game type, options and names, then "&Start game".
#include "help_file.h"
#include "kept_choices.h"
#include "model/cards.h"
#include "res/resource_ids.h"
#include "toolkit/dialog.h"

constexpr int IDM_ABOUTBOX = 0x0010;  // the about item of the system menu

class CLauncherDlg : public CDialog {
public:
    CLauncherDlg();

    CComboBox m_cbGameType;
    CComboBox m_cbPlayers;
    int m_hIcon;  // the program icon's resource
    HelpPlaces m_helpPlaces = HelpPlaces::OfThisProgram();
    bool m_bTableOpen = false;  // "&Start game" is running its table

    void OnPlayersChanged();
    void OnGameTypeChanged();
    void OnStartGame();
    void OnPickNames();
    void OnShowAllCards();
    void OnDoubleShoots();
    void OnComputerSeat(u32 seat);  // seats 1..4
    void OnHelp();
    void OnDefaults();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    void OnSysCommand(int commandId) override;
    // Every way of closing the launcher keeps its choices for the next run.
    void OnOK() override;
    void OnCancel() override;

private:
    void FillGameTypes();
    void ShowChoices(const LauncherChoices& choices);
    void KeepCurrentChoices();

    LauncherChoices m_kept;  // what the configuration holds, as last read or written
};
