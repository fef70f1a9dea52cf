// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window's controls by seat and role: the one list of their ids. The table template
// places them, and the table finds a seat's controls through it.
#include "resource_ids.h"

constexpr int kTableSeats = 6;
constexpr int kSeatCards = 5;
constexpr int kKittyCards = 3;

struct SeatControlIds {
    int frame;
    int pictures[kSeatCards];
    int keepBoxes[kSeatCards];
    int keepLabels[kSeatCards];
    int button, bidBox, drawBox, tricksBox;
    int bidLabel, drawLabel, tricksLabel;
    int trickPicture;
};

struct KittyControlIds {
    int frame;
    int pictures[kKittyCards];
    int keepBoxes[kKittyCards];
    int keepLabels[kKittyCards];
};

// One seat a row.
// clang-format off
// Seats 1..6 in order.
inline constexpr SeatControlIds kSeatControlIds[kTableSeats] = {
    {1022, {1003, 1004, 1005, 1006, 1007}, {1008, 1010, 1011, 1012, 1013}, {1009, 1014, 1015, 1016, 1017},
     1018, 1019, 1020, 1025, 1023, 1024, 1026, 1021},
    {1057, {1039, 1040, 1041, 1042, 1043}, {1044, 1046, 1047, 1048, 1049}, {1045, 1050, 1051, 1052, 1053},
     1054, 1055, 1056, 1059, 1061, 1062, 1060, 1058},
    {1081, {1063, 1064, 1065, 1066, 1067}, {1068, 1070, 1071, 1072, 1073}, {1069, 1074, 1075, 1076, 1077},
     1078, 1079, 1080, 1083, 1085, 1086, 1084, 1082},
    {1106, {1087, 1088, 1089, 1090, 1091}, {1092, 1094, 1095, 1096, 1097}, {1093, 1098, 1099, 1100, 1101},
     1102, 1103, 1104, 1109, 1107, 1108, 1110, 1105},
    {1129, {1111, 1112, 1113, 1114, 1115}, {1116, 1118, 1119, 1120, 1121}, {1117, 1122, 1123, 1124, 1125},
     1126, 1127, 1128, 1131, 1133, 1134, 1132, 1130},
    {1154, {1135, 1136, 1137, 1138, 1139}, {1140, 1142, 1143, 1144, 1145}, {1141, 1146, 1147, 1148, 1149},
     1150, 1151, 1152, 1157, 1155, 1156, 1158, 1153},
};

inline constexpr KittyControlIds kKittyControlIds = {
    IDC_KITTY_FRAME, {1028, 1029, 1030}, {1031, 1032, 1033}, {1034, 1035, 1036}};
