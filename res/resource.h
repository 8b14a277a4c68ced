#pragma once

// Identifiers of the windows, controls, menus and commands.

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDS_ABOUTBOX = 101;
inline constexpr int IDD_METERDATA_DIALOG = 102;
inline constexpr int IDR_MAINFRAME = 128;
inline constexpr int IDR_MENU_POPUP = 129;

inline constexpr int IDC_LIST_TP = 1002;
inline constexpr int IDC_SAVE = 1003;
inline constexpr int IDC_OPEN = 1004;
inline constexpr int IDC_LIST_SAT = 1009;
inline constexpr int IDC_MOVE_UP = 1010;
inline constexpr int IDC_MOVE_DOWN = 1011;

inline constexpr int ID_POPUP_INSERT = 32771;
inline constexpr int ID_POPUP_DELETE = 32772;

// The About command; the low four bits of a system command are not part of its id.
inline constexpr int IDM_ABOUTBOX = 0x10;
inline constexpr int kSysCommandMask = 0xFFF0;

// Dialog layouts are given in dialog units; one unit is two pixels here.
inline constexpr int kPixelsPerDialogUnit = 2;
