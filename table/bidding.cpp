#include "table/table_dlg.h"

void CTableDlg::RunBidStep() {}
