// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog's life: building from its template, the modal loop, ending, the window itself and
// the message table.
#include "dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "app.h"
#include "clock.h"
#include "control_factory.h"
#include "dialog_impl.h"
#include "frame_panel.h"
#include "res/artwork.h"
#include "res/resource_ids.h"
#include "seams_internal.h"
#include "template_text.h"
#include "window_reuse.h"

namespace {

// Open dialogs, oldest first: the last one owns a dialog opened without a parent.
std::vector<CDialog*>& OpenDialogs() {
    // One list for the whole process, created on the first call. It does not own the dialogs, so a
    // dialog must leave it before it is destroyed; ~CDialog sees to that.
    static std::vector<CDialog*> open;
    return open;
}

void Forget(CDialog* dialog) {
    auto& open = OpenDialogs();
    open.erase(std::remove(open.begin(), open.end(), dialog), open.end());
}

}  // namespace

CDialog* TopmostOpenDialog() { return OpenDialogs().empty() ? nullptr : OpenDialogs().back(); }

CDialog::Impl::Impl(int id, CDialog* parentDialog) : templateId(id), parent(parentDialog) {}

CDialog::Impl::~Impl() {
    // When KeepWindowForReuse returns true the window must outlive this object. Otherwise it is
    // deleted here, and the QPointer makes that a no-op if Qt has already destroyed it.
    if (!KeepWindowForReuse(*this)) delete window.data();
}

QWidget* CDialog::Impl::Control(int id) const {
    // The map holds plain pointers to widgets that die with their window, so they must not be read
    // once the QPointer has become null.
    if (!window) return nullptr;
    auto found = controls.find(id);
    return found == controls.end() ? nullptr : found->second;
}

const DialogTemplate* CDialog::Impl::Template() const { return FindDialogTemplate(templateId); }

const ControlDef* CDialog::Impl::Definition(int id) const {
    const DialogTemplate* tmpl = Template();
    if (!tmpl) return nullptr;
    for (const ControlDef& def : tmpl->controls)
        if (def.id == id) return &def;
    return nullptr;
}

const CDialog::Impl::RadioGroup* CDialog::Impl::RadioGroupOf(int id) const {
    // The result points into radioGroups and is valid only until BuildWindow clears that vector.
    // Any member's id finds the group, not just the first.
    for (const RadioGroup& group : radioGroups)
        if (std::find(group.ids.begin(), group.ids.end(), id) != group.ids.end()) return &group;
    return nullptr;
}

CDialog::CDialog(int templateId, CDialog* parent) : m_pImpl(std::make_unique<Impl>(templateId, parent)) {}

CDialog::~CDialog() {
    // This body runs before m_pImpl is destroyed, so the clock and the open list have let go of
    // the dialog by the time its window is deleted or kept.
    ToolkitClock::KillAll(*this);
    Forget(this);
}

namespace {

void BuildNewWindow(CDialog& dialog, CDialog::Impl& impl, const DialogTemplate& tmpl, QWidget* ownerWindow) {
    impl.window = new DialogWindow(dialog, tmpl.style & kDlgSysMenu, tmpl.style & kDlgMinimizeBox, ownerWindow);
    QFont font = TemplateFont(tmpl.fontFace, tmpl.fontPoints);
    impl.window->setFont(font);
    impl.window->setWindowTitle(TemplateText(tmpl, tmpl.caption));
    // Template sizes are in dialog units, which are derived from the font, so the font has to be
    // chosen before the window is sized or the controls are built.
    const DialogUnits units = DialogUnitsOf(font);
    impl.window->setFixedSize(units.ToPixelsX(tmpl.cx), units.ToPixelsY(tmpl.cy));
    BuildControls(impl, tmpl, units);
    // Runs after BuildControls because SetPictureBitmap looks the control up by id. A picture with
    // id -1 or resource 0 gets no bitmap here.
    for (const ControlDef& def : tmpl.controls)
        if (def.kind == ControlKind::Picture && def.id != -1 && def.resource != 0)
            dialog.SetPictureBitmap(def.id, def.resource);
}

// Builds the window and its controls, or takes a kept one; false when the template is unknown.
bool BuildWindow(CDialog& dialog, CDialog::Impl& impl) {
    const DialogTemplate* tmpl = impl.Template();
    if (!tmpl) return false;
    // A dialog can be built more than once. The previous window goes first, then the lists that
    // point at its controls; the message table is left alone, so handlers registered earlier still
    // work.
    delete impl.window.data();
    impl.controls.clear();
    impl.inTemplateOrder.clear();
    impl.radioGroups.clear();
    impl.defaultButtonId = 0;

    CDialog* owner = impl.parent ? impl.parent : TopmostOpenDialog();
    // A dialog rebuilt while still open may itself be the topmost one, because Forget runs only
    // further down. It cannot own its own window, so it then gets no owner.
    QWidget* ownerWindow = owner && owner != &dialog ? owner->GetImpl().window.data() : nullptr;
    if (!TakeKeptWindow(dialog, impl, *tmpl, ownerWindow)) BuildNewWindow(dialog, impl, *tmpl, ownerWindow);
    impl.builtFrom = tmpl;
    impl.window->SetEnterPressesFocusedButtonOnly(impl.enterFocusedButtonOnly);

    impl.open = true;
    // IDCANCEL is the answer unless EndDialog sets another. Open is set before OnInitDialog runs,
    // so that code can already arm timers or end the dialog.
    impl.result = IDCANCEL;
    // Removing the dialog before appending it keeps it in the list once and makes it the topmost,
    // even when it was already open.
    Forget(&dialog);
    OpenDialogs().push_back(&dialog);
    return true;
}

// The first control that takes the keyboard, as a dialog does when it opens.
void FocusFirstControl(CDialog::Impl& impl) {
    for (QWidget* control : impl.inTemplateOrder) {
        // Tests isHidden rather than isVisible: the window is not on screen yet, so isVisible
        // would be false for all of its controls.
        if (!control->isHidden() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus();
            return;
        }
    }
}

}  // namespace

bool CDialog::Create() {
    if (!BuildWindow(*this, *m_pImpl)) return false;
    if (OnInitDialog()) FocusFirstControl(*m_pImpl);
    // OnInitDialog may have called EndDialog, in which case the window stays hidden although
    // Create still returns true.
    if (IsOpen()) m_pImpl->window->show();
    return true;
}

int CDialog::DoModal() {
    Impl& impl = *m_pImpl;
    if (!BuildWindow(*this, impl)) return IDCANCEL;
    if (OnInitDialog()) FocusFirstControl(impl);
    if (!IsOpen()) return impl.result;  // ended while initialising

    // A driver, when one is set, takes the place of the modal loop: it gets the shown dialog and
    // works it from code. If it returns with the dialog still open, the dialog is cancelled, just
    // as after exec.
    if (std::function<void(CDialog&)> driver = CurrentModalDriver()) {
        impl.window->setWindowModality(Qt::ApplicationModal);
        impl.window->show();
        driver(*this);
        if (IsOpen()) EndDialog(IDCANCEL);
        return impl.result;
    }
    impl.window->exec();
    if (IsOpen()) EndDialog(IDCANCEL);  // the loop ended without us, e.g. the application quit
    return impl.result;
}

void CDialog::EndDialog(int result) {
    Impl& impl = *m_pImpl;
    // Only the first call counts. Clearing the flag before anything else means that a nested or
    // later call, such as the one DoModal makes after its loop, cannot replace the result.
    if (!impl.open) return;
    impl.open = false;
    impl.result = result;
    ToolkitClock::KillAll(*this);
    Forget(this);
    if (impl.window) {
        // Hiding ends the modal loop as closing would, but keeps the native window for the
        // window's next use; closing would destroy it.
        impl.window->setResult(result);
        impl.window->hide();
    }
}

// The flag alone is not enough: if Qt destroys the window without EndDialog, open stays true while
// the QPointer turns null.
bool CDialog::IsOpen() const { return m_pImpl->open && m_pImpl->window; }

int CDialog::GetTemplateId() const { return m_pImpl->templateId; }

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx{this, saveAndValidate};
    DoDataExchange(dx);
    return true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange&) {}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { OnCancel(); }

void CDialog::OnTimer(unsigned) {}

bool CDialog::OnCtlColor(int, Rgb&) { return false; }

void CDialog::OnSysCommand(int) {}

// The message table.

void CDialog::OnClicked(int id, std::function<void()> handler) {
    auto& handlers = m_pImpl->clickHandlers;
    // Single ids go in front of the first range, so they win over a range that covers them. With
    // {5,5} and {10,20} in the table, adding 12 gives {5,5}, {12,12}, {10,20}, and a click on 12
    // reaches its own handler. Of two handlers for the same single id, the one added first wins.
    auto firstRange =
        std::find_if(handlers.begin(), handlers.end(), [](const Impl::ClickHandler& h) { return h.first != h.last; });
    handlers.insert(firstRange, {id, id, [handler = std::move(handler)](int) { handler(); }});
}

void CDialog::OnClickedRange(int first, int last, std::function<void(int id)> handler) {
    m_pImpl->clickHandlers.push_back({first, last, std::move(handler)});
}

void CDialog::OnSelChange(int id, std::function<void()> handler) {
    // Unlike click handlers, a second handler for the same id replaces the first.
    m_pImpl->selChangeHandlers[id] = std::move(handler);
}

void CDialog::DispatchClick(int id) {
    for (const Impl::ClickHandler& entry : m_pImpl->clickHandlers) {
        if (id >= entry.first && id <= entry.last) {
            // A copy: the handler may change the table while it runs.
            std::function<void(int)> handler = entry.handler;
            handler(id);
            return;
        }
    }
    // Reached only when no entry matched, so a handler registered for IDOK or IDCANCEL, or a range
    // covering it, replaces the default action.
    if (id == IDOK) OnOK();
    if (id == IDCANCEL) OnCancel();
}

void CDialog::DispatchSelChange(int id) {
    auto found = m_pImpl->selChangeHandlers.find(id);
    if (found == m_pImpl->selChangeHandlers.end()) return;
    std::function<void()> handler = found->second;
    handler();
}

// The window.

void CDialog::SetWindowText(const std::string& text) {
    if (m_pImpl->window) m_pImpl->window->setWindowTitle(QString::fromStdString(text));
}

std::string CDialog::GetWindowText() const {
    return m_pImpl->window ? m_pImpl->window->windowTitle().toStdString() : std::string();
}

void CDialog::MoveWindowTo(int x, int y) {
    DialogWindow* window = m_pImpl->window;
    if (!window) return;
    // A point outside every screen falls back to the window's current screen, then to the primary
    // one. With no screen at all the window moves unclamped.
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Move as little as needed to keep the whole window on its screen.
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        // QRect::right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a
        // window 400 wide gets at most 1920 - 400 = 1520, so a request for 1800 becomes 1520. The
        // outer max lets the left edge win when the window is wider than the area.
        x = std::max(std::min(x, area.right() + 1 - size.width()), area.left());
        y = std::max(std::min(y, area.bottom() + 1 - size.height()), area.top());
    }
    window->move(x, y);
}

CRect CDialog::GetWindowScreenRect() const {
    if (!m_pImpl->window) return CRect{};
    const QRect frame = m_pImpl->window->frameGeometry();
    // Right and bottom are exclusive: left 100 and width 300 give 400, where QRect::right() would
    // give 399.
    return CRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

CRect CDialog::GetClientSize() const {
    if (!m_pImpl->window) return CRect{};
    // width() and height() leave out the window frame, which GetWindowScreenRect includes.
    return CRect{0, 0, m_pImpl->window->width(), m_pImpl->window->height()};
}

void CDialog::SetForegroundWindow() {
    if (!m_pImpl->window) return;
    m_pImpl->window->raise();
    m_pImpl->window->activateWindow();
}

void CDialog::RedrawWindow() {
    if (!m_pImpl->window) return;
    // Every other control repaints itself when it changes; only the frames' colours come from the
    // dialog's state, so only a frame whose colour is not the one on screen is painted again.
    for (QWidget* control : m_pImpl->inTemplateOrder)
        if (auto* frame = dynamic_cast<FramePanel*>(control)) frame->RefreshColour();
}

void CDialog::SetIcon(int resourceId) {
    if (!m_pImpl->window || resourceId != IDR_MAINFRAME) return;
    // Every window already shows the application's icon; setting it again per window would
    // only upload it to the window system once more.
    if (QApplication::windowIcon().cacheKey() != ProgramIcon().cacheKey())
        m_pImpl->window->setWindowIcon(ProgramIcon());
}

void CDialog::AddSystemMenuItem(int commandId, const std::string& text) {
    if (m_pImpl->window) m_pImpl->window->AddSystemMenuItem(commandId, QString::fromStdString(text));
}

unsigned CDialog::SetTimer(unsigned id, unsigned periodMs) {
    // A return of 0 means that nothing was armed. Refusing after the end matters because EndDialog
    // has already killed the timers and would not do so again.
    if (!IsOpen()) return 0;
    ToolkitClock::Arm(*this, id, periodMs);
    return id;
}

void CDialog::KillTimer(unsigned id) { ToolkitClock::Kill(*this, id); }

bool CDialog::IsTimerArmed(unsigned id) const { return ToolkitClock::IsArmed(*this, id); }

int CDialog::MessageBox(const std::string& text, const std::string& caption) {
    const std::string title = caption.empty() ? AppName() : caption;
    // When RecordMessageBox returns true the message counts as answered with OK and no box
    // appears.
    if (RecordMessageBox(text, title)) return IDOK;
    QMessageBox box(m_pImpl->window);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QString::fromStdString(title));
    box.setText(QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}

void CDialog::Pause(unsigned ms) { ToolkitClock::Wait(ms, m_pImpl->window && m_pImpl->window->isVisible()); }

void CDialog::PostAltKey() {
    DialogWindow* window = m_pImpl->window;
    if (!window) return;
    // Posted events wait for the event loop and Qt deletes them after delivery, so they must be
    // allocated with new.
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier));
}

void CDialog::PressEscape() {
    if (!m_pImpl->window) return;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack.
    QCoreApplication::sendEvent(m_pImpl->window, &press);
}

void CDialog::PressEnter() {
    if (m_pImpl->window) m_pImpl->window->PressEnter();
}

void CDialog::SetEnterPressesFocusedButtonOnly(bool only) {
    // Stored as well as applied, so it can be set before the window exists; BuildWindow hands it
    // to each window, new or kept.
    m_pImpl->enterFocusedButtonOnly = only;
    if (m_pImpl->window) m_pImpl->window->SetEnterPressesFocusedButtonOnly(only);
}

void CDialog::PressCloseBox() {
    if (!m_pImpl->window) return;
    QCloseEvent close;
    // Sending the event only runs the window's close handling; unlike QWidget::close(), it does
    // not hide the window by itself afterwards.
    QCoreApplication::sendEvent(m_pImpl->window, &close);
}
