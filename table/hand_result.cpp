#include "table/table_dlg.h"

void CTableDlg::EndTrick() {}
void CTableDlg::ShowHandResult() {}
void CTableDlg::ShowGameEnd() {}
