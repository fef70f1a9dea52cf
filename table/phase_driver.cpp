#include "table/table_dlg.h"

bool CTableDlg::OnInitDialog() { return CDialog::OnInitDialog(); }
void CTableDlg::OnTimer(unsigned) {}
void CTableDlg::OnOK() { CloseTable(IDOK); }
void CTableDlg::OnCancel() { CloseTable(IDCANCEL); }
void CTableDlg::CloseTable(int result) { EndDialog(result); }
void CTableDlg::StopStepTimer() {}
void CTableDlg::StartStepTimer(unsigned) {}
