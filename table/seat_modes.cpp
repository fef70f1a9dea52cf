#include "table/table_dlg.h"

void CTableDlg::SetDiscardMode() {}
void CTableDlg::SetPlayMode() {}
