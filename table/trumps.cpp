#include "table/table_dlg.h"

void CTableDlg::RunTrumpStep() {}
