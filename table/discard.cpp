#include "table/table_dlg.h"

void CTableDlg::RunDiscardStep() {}
void CTableDlg::OnKeepBox(std::uint32_t, std::uint32_t) {}
bool CTableDlg::AnyKeepChecked(std::uint32_t) { return false; }
void CTableDlg::OnActionButton() {}
void CTableDlg::ConfirmDiscard() {}
void CTableDlg::EndDiscardPhase() {}
