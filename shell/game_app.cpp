#include "game_app.h"

#include "launcher_dlg.h"

bool CGameApp::InitInstance() {
    CLauncherDlg launcher;
    // "&Exit", the close box and Escape all end the program alike.
    launcher.DoModal();
    return false;
}
