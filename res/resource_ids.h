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

// Controls of the prompts, where more than one place refers to them.
enum PromptControlId {
    IDC_BID_FIRST = 1160,    // "15", "20", "25", "30", "Pass": 1160..1164
    IDC_TRUMP_FIRST = 1165,  // clubs, diamonds, hearts, spades: 1165..1168
    IDC_NAME_BOX = 1170,     // the name prompt's combo box
};

// The launcher's "Computer plays" boxes, seats 1..4: 1178..1181.
enum ComputerSeatControlId {
    IDC_COMPUTER_SEAT_FIRST = 1178,
};

// "&About Quorlin..." for IDS_ABOUTBOX, "" for any other id.
const char* LoadResourceString(int id);
