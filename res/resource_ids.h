// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers of the program's resources.
enum ResourceId {
    IDD_ABOUTBOX = 100,
    IDS_ABOUTBOX = 101,
    IDD_LAUNCHER = 102,
    IDR_MAINFRAME = 128,  // program icon
    IDD_TABLE = 129,
    IDD_BID = 130,
    IDD_TRUMP = 131,
    IDB_CARD_BACK = 139,
    IDB_CARD_BLANK = 141,
    IDB_CARD_FIRST = 142,  // 142..193: the faces in card-code order
    IDD_NAME = 194,
};

// The buttons that end a dialog, the toolkit's IDOK and IDCANCEL.
enum DialogCommandId {
    ID_DIALOG_OK = 1,
    ID_DIALOG_CANCEL = 2,
};

// The launcher's controls.
enum LauncherControlId {
    IDC_PLAYERS = 1000,
    IDC_GAME_TYPE = 1001,
    IDC_START_GAME = 1002,
    IDC_HELP = 1003,
    IDC_PICK_NAMES = 1171,
    IDC_SHOW_ALL_CARDS = 1176,
    IDC_DOUBLE_SHOOTS = 1177,
    IDC_COMPUTER_SEAT_FIRST = 1178,  // "Computer plays", seats 1..4: 1178..1181
    IDC_DEFAULTS = 1182,
};

// The table's controls outside the seats; the seats' and the kitty's are in table_ids.h.
enum TableControlId {
    IDC_KITTY_FRAME = 1027,
    IDC_LOG = 1037,
    IDC_SCORES = 1038,
    IDC_PLAY_AREA = 1159,
};

// The prompts' controls.
enum PromptControlId {
    IDC_BID_FIRST = 1160,    // "15", "20", "25", "30", "Pass": 1160..1164
    IDC_TRUMP_FIRST = 1165,  // clubs, diamonds, hearts, spades: 1165..1168
    IDC_NAME_BOX = 1170,     // the name prompt's combo box
    IDC_TRUMP_HEADING = 1173,
    IDC_BID_HEADING = 1174,
};

// "&About Quorlin..." for IDS_ABOUTBOX, "" for any other id.
const char* LoadResourceString(int id);
