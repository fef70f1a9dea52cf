// SPDX-License-Identifier: GPL-3.0-or-later
// The bound control objects: each finds its widget through its dialog and id, and does nothing
// (or answers empty) while unbound or when the id names another kind of control.
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include "controls.h"
#include "dialog.h"
#include "dialog_impl.h"
#include "list_box_widget.h"
#include "report_view_widget.h"

namespace {

// Looks the widget up again at each call, so a control object holds no widget pointer that could
// go stale. Callers must expect null.
template <class Widget>
Widget* WidgetOf(const CWndRef& ref) {
    return ref.IsBound() ? ref.GetDialog()->GetImpl().ControlAs<Widget>(ref.GetDlgCtrlID()) : nullptr;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// With a count of 3 this accepts 0 to 2; with a count of 0 it accepts nothing, and -1 is refused
// as well.
bool InRange(int index, int count) { return index >= 0 && index < count; }

}  // namespace

// Goes through the dialog by id and not through WidgetOf, so the base class needs no knowledge of
// the widget's type.
std::string CWndRef::GetWindowText() const { return IsBound() ? m_pDialog->GetDlgItemText(m_nId) : std::string(); }

void CWndRef::SetWindowText(const std::string& text) {
    if (IsBound()) m_pDialog->SetDlgItemText(m_nId, text);
}

void CButton::DrawItem(CDrawContext&, const CRect&) {}

// List box.

int CListBox::AddString(const std::string& text) {
    auto* list = WidgetOf<ListBoxWidget>(*this);
    if (!list) return -1;
    return list->AddLine(Q(text));
}

int CListBox::GetCount() const {
    auto* list = WidgetOf<ListBoxWidget>(*this);
    return list ? list->count() : 0;
}

std::string CListBox::GetText(int index) const {
    auto* list = WidgetOf<ListBoxWidget>(*this);
    if (!list || !InRange(index, list->count())) return std::string();
    return list->item(index)->text().toStdString();
}

void CListBox::SetCurSel(int index) {
    auto* list = WidgetOf<ListBoxWidget>(*this);
    if (!list) return;
    // An index out of range, -1 included, means no selection. Qt keeps the current row and the
    // selection apart, so both are cleared.
    if (!InRange(index, list->count())) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->SelectLine(index);
}

int CListBox::GetCurSel() const {
    auto* list = WidgetOf<ListBoxWidget>(*this);
    return list ? list->currentRow() : -1;
}

void CListBox::SetHorizontalExtent(int pixels) {
    if (auto* list = WidgetOf<ListBoxWidget>(*this)) list->SetHorizontalExtent(pixels);
}

// Combo box.

void CComboBox::ResetContent() {
    if (auto* combo = WidgetOf<QComboBox>(*this)) {
        combo->clear();
        combo->clearEditText();
    }
}

int CComboBox::AddString(const std::string& text) {
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo) return -1;
    const QString value = Q(text);
    int index = combo->count();
    const ControlDef* def = GetDialog()->GetImpl().Definition(GetDlgCtrlID());
    // A sorted list is scanned for the first entry greater than the new one, ignoring case, so
    // equal entries keep their order of arrival. Adding "BOB" to "Ann", "bob", "Dave" passes the
    // first two and returns 2. An unsorted list appends at the end.
    if (def && (def->style & kSorted)) {
        index = 0;
        while (index < combo->count() && QString::compare(combo->itemText(index), value, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    // Inserting must not change what the edit field shows.
    const QString shown = combo->currentText();
    const int selected = combo->currentIndex();
    combo->insertItem(index, value);
    // Qt selects the first entry put into an empty combo box, which is undone here. Changing the
    // index rewrites the edit field, so the text is put back last: with "Ann" typed and an empty
    // list, adding "Bob" leaves "Ann" showing and nothing selected.
    if (selected < 0) combo->setCurrentIndex(-1);
    if (combo->currentText() != shown) combo->setEditText(shown);
    return index;
}

int CComboBox::GetCount() const {
    auto* combo = WidgetOf<QComboBox>(*this);
    return combo ? combo->count() : 0;
}

std::string CComboBox::GetLBText(int index) const {
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo || !InRange(index, combo->count())) return std::string();
    return combo->itemText(index).toStdString();
}

void CComboBox::SetCurSel(int index) {
    auto* combo = WidgetOf<QComboBox>(*this);
    if (!combo) return;
    if (InRange(index, combo->count())) {
        combo->setCurrentIndex(index);
        return;
    }
    // Text that was typed and matches no entry is cleared too.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

int CComboBox::GetCurSel() const {
    auto* combo = WidgetOf<QComboBox>(*this);
    return combo ? combo->currentIndex() : -1;
}

int CComboBox::FindStringExact(const std::string& text) const {
    auto* combo = WidgetOf<QComboBox>(*this);
    // Unlike the sorting in AddString, this search heeds case: "bob" does not find "Bob".
    return combo ? combo->findText(Q(text), Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
}

// List view.

void CListView::InsertColumn(int column, const std::string& title, int widthPixels) {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view) return;
    // A position out of range is moved to the nearest end: in a table of 2 columns, 9 becomes 2
    // and appends, and -1 becomes 0.
    column = std::max(0, std::min(column, view->columnCount()));
    view->insertColumn(column);
    auto* header = new QTableWidgetItem(Q(title));
    header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The table takes ownership of the header item.
    view->setHorizontalHeaderItem(column, header);
    view->setColumnWidth(column, widthPixels);
}

int CListView::GetColumnCount() const {
    auto* view = WidgetOf<QTableWidget>(*this);
    return view ? view->columnCount() : 0;
}

std::string CListView::GetColumnTitle(int column) const {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view || !InRange(column, view->columnCount())) return std::string();
    QTableWidgetItem* header = view->horizontalHeaderItem(column);
    // A column can exist without a header item; its title then reads as empty.
    return header ? header->text().toStdString() : std::string();
}

int CListView::GetColumnWidth(int column) const {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view || !InRange(column, view->columnCount())) return 0;
    return view->columnWidth(column);
}

void CListView::SetHeaderFont(const char* face, int pixelHeight, bool bold) {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view) return;
    // A null face gives an empty family name, leaving the choice of font to Qt with the sans-serif
    // hint. A pixel height of 0 or less keeps the font's default size.
    QFont font(QString::fromUtf8(face ? face : ""));
    font.setStyleHint(QFont::SansSerif);
    if (pixelHeight > 0) font.setPixelSize(pixelHeight);
    font.setBold(bold);
    view->horizontalHeader()->setFont(font);
    view->horizontalHeader()->viewport()->update();
}

int CListView::InsertItem(int row, const std::string& text) {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view) return -1;
    // Clamped as in InsertColumn, so the returned row can differ from the one asked for; callers
    // should pass the returned one to SetItemText.
    row = std::max(0, std::min(row, view->rowCount()));
    view->insertRow(row);
    // Without columns there is no cell to hold the text: the row is still added, but the text is
    // dropped. Columns therefore belong before rows.
    if (view->columnCount() > 0) view->setItem(row, 0, new QTableWidgetItem(Q(text)));
    return row;
}

void CListView::SetItemText(int row, int column, const std::string& text) {
    auto* view = WidgetOf<QTableWidget>(*this);
    // Cells outside the table are ignored; writing to one does not add rows or columns.
    if (!view || !InRange(row, view->rowCount()) || !InRange(column, view->columnCount())) return;
    // InsertItem fills column 0 only, so a cell in another column has no item until its first text
    // is set here.
    if (QTableWidgetItem* item = view->item(row, column))
        item->setText(Q(text));
    else
        view->setItem(row, column, new QTableWidgetItem(Q(text)));
}

std::string CListView::GetItemText(int row, int column) const {
    auto* view = WidgetOf<QTableWidget>(*this);
    if (!view || !InRange(row, view->rowCount()) || !InRange(column, view->columnCount())) return std::string();
    QTableWidgetItem* item = view->item(row, column);
    // A cell that was never filled reads as empty, just like one outside the table.
    return item ? item->text().toStdString() : std::string();
}

int CListView::GetItemCount() const {
    auto* view = WidgetOf<QTableWidget>(*this);
    return view ? view->rowCount() : 0;
}

void CListView::EnsureVisible(int row) {
    // ShowRow belongs to ReportViewWidget, so this method asks for that type where the others make
    // do with QTableWidget.
    auto* view = WidgetOf<ReportViewWidget>(*this);
    if (!view || !InRange(row, view->rowCount()) || view->columnCount() == 0) return;
    view->ShowRow(row);
}
