/*
 * Builds the about box from its dialog template alone, adding no behaviour.
 */
#include "about_dlg.h"

#include "res/resource_ids.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}
