#include "table/table_dlg.h"

std::uint32_t CTableDlg::GetRandomCard() { return 0; }
std::uint32_t CTableDlg::DrawFreshCard() { return 0; }
void CTableDlg::NewHand() {}
void CTableDlg::RunDealStep() {}
void CTableDlg::RunDrawStep() {}
