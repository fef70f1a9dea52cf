/*
 * Walks a dialog template in order and, for each entry, makes a widget of the matching kind,
 * places it and connects it to the dialog. BuildControls runs the loop; MakeControl picks the
 * maker function, PlaceOf works out the rectangle in pixels, and WireNotifications connects clicks
 * and list choices. The results go into CDialog::Impl: the id lookup, the radio groups, the
 * default button's id and the list in template order. The window must have its final size before
 * BuildControls runs, since right-to-left mirroring measures against it.
 */
#include "control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include "control_text.h"
#include "dialog_window.h"
#include "ellipsis_header.h"
#include "frame_panel.h"
#include "input_guard.h"
#include "list_box_widget.h"
#include "mnemonic_click.h"
#include "owner_draw.h"
#include "report_view_widget.h"
#include "res/artwork.h"
#include "template_text.h"

namespace {

bool Has(const ControlDef& def, std::uint32_t style) { return (def.style & style) != 0; }

QPushButton* MakePushButton(const ControlDef& def, const QString& text, QWidget* parent) {
    QPushButton* button =
        def.kind == ControlKind::OwnerDrawButton ? new OwnerDrawButton(text, parent) : new QPushButton(text, parent);
    // The dialog handles Enter itself, so Qt's own default-button logic stays out of the way.
    button->setAutoDefault(false);
    // An owner-drawn button is not marked even if its style asks for it; BuildControls records the
    // default button's id by the same test.
    button->setDefault(def.kind == ControlKind::PushButton && Has(def, kDefault));
    return button;
}

QLabel* MakeStatic(const ControlDef& def, QWidget* parent) {
    auto* label = new QLabel(parent);
    // SetControlText reads this mark when it sets the text, so it has to be made before
    // BuildControls fills in the label.
    if (Has(def, kNoPrefix)) MarkNoPrefix(label);
    Qt::Alignment align = Has(def, kCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
    align |= Has(def, kVCentre) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    label->setWordWrap(true);
    if (Has(def, kSunken) || Has(def, kBorder)) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

QLineEdit* MakeEdit(const ControlDef& def, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(Has(def, kReadOnly));
    edit->setFrame(Has(def, kBorder) || Has(def, kSunken));
    edit->setAlignment(Has(def, kCentre) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    edit->setTextMargins(0, 0, 0, 0);
    return edit;
}

QComboBox* MakeComboBox(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);  // typing never adds entries
    return combo;
}

QTableWidget* MakeListView(QWidget* parent) {
    auto* view = new ReportViewWidget(parent);
    // The header is replaced first, so that the horizontalHeader() calls below reach the new one;
    // settings made earlier would stay on the header it replaced.
    view->setHorizontalHeader(new EllipsisHeader(view));
    view->horizontalHeader()->setHighlightSections(true);  // as the view's own header does
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setSectionsClickable(false);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);  // Tab moves to the next control, never between cells
    return view;
}

ListBoxWidget* MakeListBox(const ControlDef& def, QWidget* parent) {
    auto* list = new ListBoxWidget(parent);
    list->setHorizontalScrollBarPolicy(Has(def, kHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Has(def, kVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSortingEnabled(Has(def, kSorted));
    return list;
}

QLabel* MakePicture(QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QWidget* MakeControl(DialogWindow* window, const ControlDef& def, const QString& text) {
    QWidget* parent = window;
    const int id = def.id;
    switch (def.kind) {
    case ControlKind::PushButton:
    case ControlKind::OwnerDrawButton: return MakePushButton(def, text, parent);
    case ControlKind::CheckBox: return new QCheckBox(text, parent);
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::ComboBox: return MakeComboBox(parent);
    case ControlKind::Edit: return MakeEdit(def, parent);
    case ControlKind::GroupBox:
    case ControlKind::Frame:
        // The colour is asked for through the window at each call, because the window can change
        // dialogs or have none; without one the answer is false and the colour is left untouched.
        // The id is copied, so the function does not depend on the template entry.
        return new FramePanel(
            def.kind == ControlKind::GroupBox ? text : QString(),
            [window, id](Rgb& colour) { return window->Dialog() && window->Dialog()->QueryCtlColor(id, colour); },
            parent);
    case ControlKind::Static: return MakeStatic(def, parent);
    case ControlKind::Picture:
    case ControlKind::Icon: return MakePicture(parent);
    case ControlKind::ListBox: return MakeListBox(def, parent);
    case ControlKind::ListView: return MakeListView(parent);
    }
    // Reached only by a kind with no case above; a plain widget spares the caller from handling
    // null.
    return new QWidget(parent);
}

// Where the control goes: pictures keep their bitmap's size, a combo box's template height
// counts its dropped list, so only its edit field's own height is used.
QRect PlaceOf(const ControlDef& def, const DialogUnits& units, const QWidget* control) {
    QRect place = units.ToPixels(def.x, def.y, def.cx, def.cy);
    if (def.kind == ControlKind::Picture) place.setSize(QSize(kCardWidth, kCardHeight));
    if (def.kind == ControlKind::Icon) place.setSize(QSize(32, 32));
    // The size hint needs the finished combo box, which is why a control is made before it is
    // placed.
    if (def.kind == ControlKind::ComboBox) place.setHeight(control->sizeHint().height());
    return place;
}

// Every notification passes the input guard here, so no dialog's handler ever sees a click on a
// hidden or disabled control or one that arrives while a modal window is open above it. It goes
// to the dialog that has the window now, which is none while the window waits to be reused.
void WireNotifications(DialogWindow* window, const ControlDef& def, QWidget* control) {
    // The handlers below outlive this call, so they hold the id by value and not the template
    // entry. With the window as context, the connections end when it is destroyed.
    const int id = def.id;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        ClickOnMnemonicAtOnce(button);
        QObject::connect(button, &QAbstractButton::clicked, window, [window, id, button] {
            if (window->Dialog() && AcceptsUserInput(button)) window->Dialog()->DispatchClick(id);
        });
    }
    // Qt sends activated for a choice made by the user, so CComboBox::SetCurSel does not cause a
    // selection change to be dispatched.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        QObject::connect(combo, qOverload<int>(&QComboBox::activated), window, [window, id, combo] {
            if (window->Dialog() && AcceptsUserInput(combo)) window->Dialog()->DispatchSelChange(id);
        });
}

// Gives each run of radio buttons its own QButtonGroup. They all share one parent, and Qt would
// otherwise treat them as a single exclusive set. For radios A and B, a static, then radio C, the
// groups are {A, B} and {C}; a group style on B would make them {A}, {B} and {C}.
void AddToRadioGroup(CDialog::Impl& impl, const ControlDef& def, QWidget* control, bool startsGroup) {
    auto* radio = qobject_cast<QRadioButton*>(control);
    if (startsGroup || impl.radioGroups.empty()) {
        impl.radioGroups.push_back({{}, new QButtonGroup(impl.window)});
        impl.radioGroups.back().buttons->setExclusive(true);
    }
    impl.radioGroups.back().ids.push_back(def.id);
    impl.radioGroups.back().buttons->addButton(radio);
}

}  // namespace

void BuildControls(CDialog::Impl& impl, const DialogTemplate& tmpl, const DialogUnits& units) {
    DialogWindow* window = impl.window;
    // Right to left, a dialog's controls change sides: the place is the template's, seen in a mirror.
    const Qt::LayoutDirection direction =
        DialogTemplateMirrors(tmpl.id) ? QGuiApplication::layoutDirection() : Qt::LeftToRight;
    const QRect client(QPoint(0, 0), window->size());
    const ControlDef* previous = nullptr;
    for (const ControlDef& def : tmpl.controls) {
        const QString text = TemplateText(tmpl, def.text);
        QWidget* control = MakeControl(window, def, text);
        // Mirroring swaps the side margins: in a window 400 pixels wide, a control at x = 10 and
        // 50 wide moves to 400 - 10 - 50 = 340. Left to right, the rectangle is unchanged.
        control->setGeometry(QStyle::visualRect(direction, client, PlaceOf(def, units, control)));
        // Pictures and icons are left out because a QLabel holds either text or a pixmap. For
        // labels, buttons and frames this call also sets the default accessible name.
        if (def.kind != ControlKind::ComboBox && def.kind != ControlKind::Picture && def.kind != ControlKind::Icon)
            SetControlText(control, text.toStdString());
        if (def.kind == ControlKind::Icon) {
            static_cast<QLabel*>(control)->setPixmap(ProgramIcon().pixmap(QSize(32, 32)));
            SetDefaultAccessibleName(control, QCoreApplication::translate("Toolkit", "Program icon"));
        }
        if (def.kind == ControlKind::RadioButton) {
            // Only the entry directly before counts: a control of another kind between two radio
            // buttons ends the run.
            const bool followsRadio = previous && previous->kind == ControlKind::RadioButton;
            AddToRadioGroup(impl, def, control, Has(def, kGroup) || !followsRadio);
        }
        if (def.kind == ControlKind::PushButton && Has(def, kDefault)) impl.defaultButtonId = def.id;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            impl.window->TakeEnterFrom(combo->lineEdit());
            // The text just before a list labels it, for screen readers (their labelled-by relation).
            if (previous && previous->kind == ControlKind::Static)
                static_cast<QLabel*>(impl.inTemplateOrder.back())->setBuddy(combo);
        }
        // An explicit hide keeps the control hidden when its window is shown later.
        if (Has(def, kHidden)) control->hide();
        WireNotifications(window, def, control);
        // Controls with id -1 cannot be looked up, since they would overwrite one another here;
        // they are still kept in template order.
        if (def.id != -1) impl.controls[def.id] = control;
        // This list and previous advance together: the buddy step above relies on back() being the
        // widget made from previous.
        impl.inTemplateOrder.push_back(control);
        previous = &def;
    }
    // Frames are drawn behind what they enclose, whatever their place in the template.
    for (QWidget* control : impl.inTemplateOrder)
        if (dynamic_cast<FramePanel*>(control)) control->lower();
}
