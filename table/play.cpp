#include "table/table_dlg.h"

void CTableDlg::RunPlayStep() {}
void CTableDlg::ConfirmPlay() {}
