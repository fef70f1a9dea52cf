// SPDX-License-Identifier: GPL-3.0-or-later
// The list box, the report list view, owner-drawn buttons and coloured frames.
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <array>
#include <functional>
#include <vector>

#include "sample_template.h"
#include "toolkit/dialog_impl.h"
#include "toolkit/list_box_widget.h"
#include "toolkit_fixture.h"

namespace {

struct DrawCall {
    CRect rect;
    std::string text;
    bool focused;
};

class RecordingButton : public CButton {
public:
    void DrawItem(CDrawContext& dc, const CRect& rect) override {
        calls.push_back({rect, GetWindowText(), dc.HasFocus()});
        dc.FillSolidRect(rect, Rgb{0, 255, 0});
        dc.SetTextColor(Rgb{0, 0, 0});
        dc.DrawTextCentred(GetWindowText(), rect);
        if (dc.HasFocus()) dc.DrawFocusRect(rect);
    }
    std::vector<DrawCall> calls;
};

class SampleDialog : public CDialog {
public:
    SampleDialog() : CDialog(kSampleTemplate) { AddSampleTemplate(); }
    CListBox log;
    CListView scores;
    RecordingButton action;
    bool colourGroup = false;
    int colourRequests = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override {
        DDX_Control(dx, kSampleListBox, log);
        DDX_Control(dx, kSampleListView, scores);
        DDX_Control(dx, kSampleOwnerDraw, action);
    }
    bool OnCtlColor(int id, Rgb& background) override {
        if (id != kSampleGroup) return false;
        ++colourRequests;
        if (colourGroup) background = Rgb{0, 255, 0};
        return colourGroup;
    }
};

// The regions a widget is asked to paint, in its own coordinates.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* watched) { watched->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
};

// Runs the layouts due and the paints they ask for: a layout runs on a timer and the paint it
// asks for comes one turn of the event loop later.
void PaintAll() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// What the window shows of a widget, against the widget painted whole: a partial repaint that
// missed a change shows as a difference.
QImage OnScreen(QWidget& widget) {
    const QPoint at = widget.mapTo(widget.window(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(widget.window()->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage DrawnAfresh(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

class ControlsTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(dialog.Create());
    }
    QImage Shot() { return dialog.GetImpl().window->grab().toImage(); }
    QRect Place(int id) { return dialog.GetImpl().Control(id)->geometry(); }
    SampleDialog dialog;
};

}  // namespace

TEST_F(ControlsTest, ListBoxKeepsItsLinesInOrderAndSelectsOnRequest) {
    for (int i = 0; i < 200; ++i) EXPECT_EQ(dialog.log.AddString("line " + std::to_string(i)), i);
    dialog.log.SetCurSel(199);
    EXPECT_EQ(dialog.log.GetCount(), 200);
    EXPECT_EQ(dialog.log.GetText(0), "line 0");
    EXPECT_EQ(dialog.log.GetText(199), "line 199");
    EXPECT_EQ(dialog.log.GetText(200), "");
    EXPECT_EQ(dialog.log.GetCurSel(), 199);
    auto* list = dialog.GetImpl().ControlAs<ListBoxWidget>(kSampleListBox);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(199))));  // last line in view
    dialog.log.SetCurSel(0);  // nothing added since: in view at once
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    EXPECT_EQ(dialog.log.GetCurSel(), 0);
    dialog.log.SetCurSel(-1);
    EXPECT_EQ(dialog.log.GetCurSel(), -1);
}

TEST_F(ControlsTest, ListBoxScrollsAcrossItsHorizontalExtent) {
    dialog.log.AddString("short");
    dialog.log.SetHorizontalExtent(500);
    auto* list = dialog.GetImpl().ControlAs<ListBoxWidget>(kSampleListBox);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), 500 - list->viewport()->width());
}

TEST_F(ControlsTest, ListBoxScrollsAcrossItsLongestLineAndShowsTheNewestLineWhole) {
    auto* list = dialog.GetImpl().ControlAs<ListBoxWidget>(kSampleListBox);
    dialog.log.SetHorizontalExtent(500);
    const std::string longLine = "Team of " + std::string(300, 'x') + " scores 25 points";
    const char* const lines[] = {"short", "", longLine.c_str(), "Hand over"};
    for (const char* line : lines) dialog.log.SetCurSel(dialog.log.AddString(line));
    for (int i = 0; i < 100; ++i) dialog.log.SetCurSel(dialog.log.AddString("Player 1 plays card Ah"));
    QCoreApplication::processEvents();
    const int longWidth = list->fontMetrics().horizontalAdvance(QString::fromStdString(longLine));
    EXPECT_EQ(list->HorizontalExtent(), 500);  // as set
    EXPECT_GE(list->ScrollExtent(), longWidth);
    EXPECT_GE(list->horizontalScrollBar()->maximum(), longWidth - list->viewport()->width());
    // Every line is laid out as wide as the longest, so none is clipped at the first's width.
    EXPECT_GE(list->visualItemRect(list->item(2)).width(), longWidth);
    const QRect newest = list->visualItemRect(list->item(list->count() - 1));
    EXPECT_TRUE(list->viewport()->rect().contains(QRect(0, newest.top(), 1, newest.height())));
}

// A step of the table adds a line or a few and selects the newest; the event loop then paints.
TEST_F(ControlsTest, ListBoxPaintsOnlyTheLinesThatChangeAndTheScreenShowsEveryLineAsDrawnAfresh) {
    auto* list = dialog.GetImpl().ControlAs<ListBoxWidget>(kSampleListBox);
    dialog.log.SetHorizontalExtent(500);
    QWidget* view = list->viewport();
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        PaintRecorder paints(view);
        const QSize size = view->size();
        const int lines = step % 3 == 0 ? 3 : 1;
        for (int i = 0; i < lines; ++i)
            dialog.log.SetCurSel(dialog.log.AddString("Player 1 plays card " + std::to_string(step)));
        PaintAll();
        QRegion painted;
        for (const QRegion& region : paints.regions) painted += region;
        // The new lines and the line selected before them, and what scrolling uncovers of the line
        // cut at the bottom; all of it only when the first lines come or a scroll bar appears.
        if (step > 0 && view->size() == size) {
            EXPECT_LE(painted.boundingRect().height(), (lines + 2) * list->gridSize().height());
        }
        EXPECT_EQ(OnScreen(*view), DrawnAfresh(*view));
    }
}

// Adding a line or a row moves the vertical bar's slider, never the horizontal one's, in the
// log and in the score list, both with both bars shown.
TEST_F(ControlsTest, NewLinesAndRowsLeaveTheHorizontalScrollBarUnpainted) {
    dialog.log.SetHorizontalExtent(500);
    dialog.scores.InsertColumn(0, "Team 1 ", 150);
    dialog.scores.InsertColumn(1, "Team 2 ", 150);  // wider than the list
    const struct {
        const char* list;
        QAbstractScrollArea* view;
        std::function<void()> add;
    } lists[] = {
        {"the log", dialog.GetImpl().ControlAs<QAbstractScrollArea>(kSampleListBox),
         [&] { dialog.log.SetCurSel(dialog.log.AddString("Player 2 plays card Kh")); }},
        {"the score list", dialog.GetImpl().ControlAs<QAbstractScrollArea>(kSampleListView),
         [&] { dialog.scores.EnsureVisible(dialog.scores.InsertItem(dialog.scores.GetItemCount(), "25 - 25")); }},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        for (int i = 0; i < 20; ++i) l.add();
        PaintAll();
        ASSERT_TRUE(l.view->verticalScrollBar()->isVisible());
        ASSERT_TRUE(l.view->horizontalScrollBar()->isVisible());
        PaintRecorder paints(l.view->horizontalScrollBar());
        for (int step = 0; step < 10; ++step) {
            l.add();
            PaintAll();
        }
        EXPECT_TRUE(paints.regions.empty()) << paints.regions.size() << " paints";
        EXPECT_EQ(OnScreen(*l.view), DrawnAfresh(*l.view));
    }
}

// A list sets its bars' range, steps and value again on every layout; the bar repaints only
// when its slider lands on other pixels or reaches or leaves an end. Each case starts where the
// one before left the bar.
TEST_F(ControlsTest, ScrollBarsRepaintWhenTheirSliderShowsDifferentlyNotWhenGivenTheSameSteps) {
    dialog.log.SetHorizontalExtent(500);  // the bar is shown
    QScrollBar* bar = dialog.GetImpl().ControlAs<ListBoxWidget>(kSampleListBox)->horizontalScrollBar();
    bar->setRange(0, 100000);
    bar->setPageStep(100);
    bar->setValue(50000);
    struct Case {
        const char* change;
        std::function<void(QScrollBar&)> apply;
        bool repaints;
    };
    const Case cases[] = {
        {"the same page step", [](QScrollBar& b) { b.setPageStep(b.pageStep()); }, false},
        {"another single step", [](QScrollBar& b) { b.setSingleStep(b.singleStep() + 7); }, false},
        {"a value a pixel does not show", [](QScrollBar& b) { b.setValue(b.value() + 1); }, false},
        {"a range a pixel does not show", [](QScrollBar& b) { b.setMaximum(b.maximum() + 1); }, false},
        {"a longer slider", [](QScrollBar& b) { b.setPageStep(50000); }, true},
        {"the slider moved", [](QScrollBar& b) { b.setValue(b.minimum() + 10000); }, true},
        {"the slider at the end", [](QScrollBar& b) { b.setValue(b.maximum()); }, true},
        {"the slider off the end on the same pixels", [](QScrollBar& b) { b.setValue(b.maximum() - 1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        PaintAll();
        PaintRecorder paints(bar);
        c.apply(*bar);
        PaintAll();
        EXPECT_EQ(!paints.regions.empty(), c.repaints);
        EXPECT_EQ(OnScreen(*bar), DrawnAfresh(*bar));
    }
}

TEST_F(ControlsTest, ListViewIsAReportWithTitledColumnsOfGivenWidth) {
    dialog.scores.InsertColumn(0, "Bexa & Dasko ", 150);
    dialog.scores.InsertColumn(1, "Team 2 ", 150);
    dialog.scores.SetHeaderFont("Arial", 16, true);
    EXPECT_EQ(dialog.scores.InsertItem(0, ""), 0);
    EXPECT_EQ(dialog.scores.InsertItem(1, "25 - 25"), 1);
    dialog.scores.SetItemText(1, 1, "(20) - (20)");
    dialog.scores.SetItemText(0, 0, "TTS");

    EXPECT_EQ(dialog.scores.GetColumnCount(), 2);
    EXPECT_EQ(dialog.scores.GetColumnTitle(0), "Bexa & Dasko ");
    EXPECT_EQ(dialog.scores.GetColumnWidth(1), 150);
    EXPECT_EQ(dialog.scores.GetItemCount(), 2);
    EXPECT_EQ(dialog.scores.GetItemText(0, 0), "TTS");
    EXPECT_EQ(dialog.scores.GetItemText(1, 0), "25 - 25");
    EXPECT_EQ(dialog.scores.GetItemText(1, 1), "(20) - (20)");
    EXPECT_EQ(dialog.scores.GetItemText(5, 9), "");  // out of range answers empty

    auto* view = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView);
    const QFont header = view->horizontalHeader()->font();
    EXPECT_EQ(header.pixelSize(), 16);
    EXPECT_TRUE(header.bold());
    EXPECT_TRUE(view->horizontalHeader()->isVisible());
}

// A scored hand adds a row at the end, fills it, rewrites the tally row and brings the new row
// into view, now and then after the player scrolled back to the first rows; the event loop then
// paints.
TEST_F(ControlsTest, ListViewPaintsOnlyTheRowsThatChangeAndTheScreenShowsEveryRowAsDrawnAfresh) {
    auto* view = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView);
    // Room for several rows, so that a whole repaint shows; above the list box it then covers.
    view->resize(view->width(), 200);
    view->raise();
    dialog.scores.InsertColumn(0, "Team 1 ", 60);
    dialog.scores.InsertColumn(1, "Team 2 ", 60);
    dialog.scores.InsertItem(0, "");
    QWidget* viewport = view->viewport();
    PaintAll();
    for (int row = 1; row <= 30; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const bool scrolledBack = row % 7 == 0;
        if (scrolledBack) {
            view->verticalScrollBar()->setValue(0);
            PaintAll();
        }
        PaintRecorder paints(viewport);
        const QSize size = viewport->size();
        dialog.scores.InsertItem(row, "");
        dialog.scores.SetItemText(row, 0, std::to_string(row * 5) + " - " + std::to_string(row * 10));
        dialog.scores.SetItemText(row, 1, "(" + std::to_string(row) + ") - 0");
        dialog.scores.SetItemText(0, 0, std::string(static_cast<size_t>(row % 4), 'T'));
        dialog.scores.EnsureVisible(row);
        PaintAll();
        long long paintedArea = 0;
        for (const QRegion& region : paints.regions)
            for (const QRect& rect : region) paintedArea += static_cast<long long>(rect.width()) * rect.height();
        // The new row, the tally row and what scrolling uncovers; all of it only when the scroll
        // bar appears or the view comes back from the first rows.
        if (viewport->size() == size && !scrolledBack) {
            EXPECT_LE(paintedArea, 2LL * viewport->width() * view->rowHeight(row));
        }
        EXPECT_EQ(OnScreen(*viewport), DrawnAfresh(*viewport));
    }
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
}

TEST_F(ControlsTest, OwnerDrawnButtonIsDrawnByItsObjectInItsOwnRectangle) {
    QImage shot = Shot();
    ASSERT_FALSE(dialog.action.calls.empty());
    const QRect place = Place(kSampleOwnerDraw);
    const DrawCall& call = dialog.action.calls.back();
    EXPECT_EQ(call.rect.left, 0);
    EXPECT_EQ(call.rect.top, 0);
    EXPECT_EQ(call.rect.Width(), place.width());
    EXPECT_EQ(call.rect.Height(), place.height());
    EXPECT_EQ(call.text, "&Discard");
    EXPECT_EQ(shot.pixelColor(place.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));

    dialog.EnableControl(kSampleOwnerDraw, false);  // drawn the same, disabled or not
    dialog.SetDlgItemText(kSampleOwnerDraw, "&Play");
    shot = Shot();
    EXPECT_EQ(dialog.action.calls.back().text, "&Play");
    EXPECT_EQ(shot.pixelColor(place.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));
}

TEST_F(ControlsTest, OwnerDrawnButtonIsToldItHasTheFocusAndCanMarkIt) {
    const QRect place = Place(kSampleOwnerDraw);
    // The top edge just inside the button, clear of the centred caption.
    auto edgeIsPlain = [&](const QImage& shot) {
        for (int x = place.left() + 3; x < place.right() - 3; ++x)
            if (shot.pixelColor(x, place.top() + 1) != QColor(0, 255, 0)) return false;
        return true;
    };
    QApplication::setActiveWindow(dialog.GetImpl().window);  // focus is the active window's
    dialog.GetImpl().Control(kSampleOwnerDraw)->setFocus();
    QImage shot = Shot();
    EXPECT_TRUE(dialog.action.calls.back().focused);
    EXPECT_FALSE(edgeIsPlain(shot));

    dialog.GetImpl().Control(kSampleCheck)->setFocus();
    shot = Shot();
    EXPECT_FALSE(dialog.action.calls.back().focused);
    EXPECT_TRUE(edgeIsPlain(shot));
}

TEST_F(ControlsTest, ListViewScrollsToARowOnRequest) {
    dialog.scores.InsertColumn(0, "Team 1 ", 150);
    for (int row = 0; row < 60; ++row) dialog.scores.InsertItem(row, std::to_string(row));
    auto* view = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView);
    dialog.scores.EnsureVisible(59);
    EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->maximum());
    dialog.scores.EnsureVisible(0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    dialog.scores.EnsureVisible(60);  // past the end: nothing moves
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
}

// A scroll bar that comes after the row was brought into view shrinks the list; the row comes
// into view again, unless the player has scrolled elsewhere meanwhile.
TEST_F(ControlsTest, ListViewKeepsTheRowItShowedInViewWhenItShrinksUntilThePlayerScrolls) {
    dialog.scores.InsertColumn(0, "Team 1 ", 60);
    for (int row = 0; row < 40; ++row) dialog.scores.InsertItem(row, std::to_string(row));
    auto* view = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView);
    auto inView = [view](int row) {
        return view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0)));
    };
    dialog.scores.EnsureVisible(39);
    ASSERT_TRUE(inView(39));
    view->resize(view->width(), view->height() - 30);
    EXPECT_TRUE(inView(39));

    view->verticalScrollBar()->setValue(0);  // the player looks at the first hands
    view->resize(view->width(), view->height() - 30);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(inView(0));
}

// Rows added together with a change to every row (here a new column) repaint the whole list.
TEST_F(ControlsTest, ListViewRepaintsWholeWhenMoreThanRowsChanged) {
    auto* view = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView);
    dialog.scores.InsertColumn(0, "Team 1 ", 50);
    for (int row = 0; row < 3; ++row) dialog.scores.InsertItem(row, std::to_string(row));
    dialog.scores.EnsureVisible(2);
    PaintAll();
    dialog.scores.InsertColumn(1, "Team 2 ", 50);
    for (int row = 0; row < 3; ++row) dialog.scores.SetItemText(row, 1, "new " + std::to_string(row));
    dialog.scores.EnsureVisible(dialog.scores.InsertItem(3, "3"));
    PaintAll();
    EXPECT_EQ(OnScreen(*view->viewport()), DrawnAfresh(*view->viewport()));
}

TEST_F(ControlsTest, FramesAskForTheirColourOnEveryPaint) {
    const QRect group = Place(kSampleGroup);
    const QPoint inside = group.bottomLeft() + QPoint(3, -3);
    QImage shot = Shot();
    EXPECT_GE(dialog.colourRequests, 1);
    EXPECT_NE(shot.pixelColor(inside), QColor(0, 255, 0));

    dialog.colourGroup = true;
    const int before = dialog.colourRequests;
    shot = Shot();
    EXPECT_GT(dialog.colourRequests, before);
    EXPECT_EQ(shot.pixelColor(inside), QColor(0, 255, 0));
    EXPECT_EQ(shot.pixelColor(group.topLeft() + QPoint(30, 0)), QColor(0, 255, 0));  // behind the caption
}

// Bringing the window up to date paints only a frame whose colour changed, and paints a frame
// whole when only part of it was painted since its colour changed.
TEST_F(ControlsTest, RedrawWindowPaintsOnlyTheFramesWhoseColourChanged) {
    QCoreApplication::processEvents();
    QWidget* group = dialog.GetImpl().Control(kSampleGroup);
    PaintRecorder groupPaints(group);
    PaintRecorder listPaints(dialog.GetImpl().Control(kSampleListBox));

    dialog.RedrawWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(groupPaints.regions.empty()) << "no colour changed";

    dialog.colourGroup = true;
    dialog.RedrawWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(groupPaints.regions.empty());
    EXPECT_EQ(groupPaints.regions.back(), QRegion(group->rect()));
    EXPECT_TRUE(listPaints.regions.empty()) << "the list did not change";

    groupPaints.regions.clear();
    dialog.colourGroup = false;
    group->update(QRect(0, 0, 4, 4));  // as when a control inside the frame changes
    QCoreApplication::processEvents();
    dialog.RedrawWindow();
    QCoreApplication::processEvents();
    ASSERT_FALSE(groupPaints.regions.empty());
    EXPECT_EQ(groupPaints.regions.back(), QRegion(group->rect()));
}

TEST_F(ControlsTest, ShowHideEnableAndTextByIdAnswerForUnknownIdsToo) {
    EXPECT_FALSE(dialog.IsControlShown(kSampleHiddenButton));
    dialog.ShowControl(kSampleHiddenButton, true);
    EXPECT_TRUE(dialog.IsControlShown(kSampleHiddenButton));
    dialog.SetDlgItemText(kSampleEdit, "25 H");
    EXPECT_EQ(dialog.GetDlgItemText(kSampleEdit), "25 H");
    dialog.SetDlgItemText(kSampleGroup, "Bexa");
    EXPECT_EQ(dialog.GetDlgItemText(kSampleGroup), "Bexa");

    EXPECT_FALSE(dialog.HasControl(4242));
    dialog.ShowControl(4242, true);
    dialog.SetDlgItemText(4242, "x");
    EXPECT_EQ(dialog.GetDlgItemText(4242), "");
    EXPECT_FALSE(dialog.IsControlShown(4242));
    EXPECT_FALSE(dialog.IsDlgButtonChecked(4242));
    EXPECT_EQ(dialog.GetPictureBitmap(4242), 0);
}

TEST_F(ControlsTest, SeveralControlsShowAndHideAsOneChange) {
    const std::vector<int> ids{kSampleHiddenButton, kSampleCheck, kSampleEdit, 4242};
    dialog.ShowControls(ids, true);
    for (int id : {kSampleHiddenButton, kSampleCheck, kSampleEdit}) EXPECT_TRUE(dialog.IsControlShown(id)) << id;
    dialog.ShowControls(ids, false);
    for (int id : {kSampleHiddenButton, kSampleCheck, kSampleEdit}) EXPECT_FALSE(dialog.IsControlShown(id)) << id;
    EXPECT_TRUE(dialog.IsControlShown(kSampleOwnerDraw));  // the others stay as they were
    EXPECT_TRUE(dialog.GetImpl().window->updatesEnabled());
}

// What a screen reader finds in the window, in order.
std::vector<QObject*> ReadChildren(QWidget* window) {
    std::vector<QObject*> children;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < read->childCount(); ++i) {
        children.push_back(read->child(i)->object());
        EXPECT_EQ(read->indexOfChild(read->child(i)), i);
    }
    return children;
}

// The controls the window's focus chain reaches, in its order.
std::vector<int> FocusOrder(CDialog& dialog, const std::vector<int>& ids) {
    std::vector<int> order;
    QWidget* window = dialog.GetImpl().window;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        for (int id : ids)
            if (dialog.GetImpl().Control(id) == w) order.push_back(id);
    return order;
}

TEST_F(ControlsTest, GroupedControlsKeepTheirPlacesLookAndKeyboardOrderAndShowTogether) {
    const std::vector<int> ids{kSampleCheck, kSampleEdit, kSampleOwnerDraw, kSampleHiddenButton};
    const std::vector<int> all{kSamplePicture,      kSampleCheck,    kSampleEdit,    kSampleOwnerDraw,
                               kSampleHiddenButton, kSampleListView, kSampleListBox, 1};
    std::vector<CRect> places;
    for (int id : ids) places.push_back(dialog.GetControlScreenRect(id));
    const std::vector<int> order = FocusOrder(dialog, all);
    const QImage before = Shot();
    const std::vector<QObject*> read = ReadChildren(dialog.GetImpl().window);

    dialog.GroupControls(ids);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const CRect place = dialog.GetControlScreenRect(ids[i]);
        EXPECT_EQ((std::array<int, 4>{place.left, place.top, place.right, place.bottom}),
                  (std::array<int, 4>{places[i].left, places[i].top, places[i].right, places[i].bottom}))
            << ids[i];
    }
    EXPECT_FALSE(dialog.IsControlShown(kSampleHiddenButton));
    EXPECT_TRUE(dialog.IsControlShown(kSampleCheck));
    EXPECT_EQ(FocusOrder(dialog, all), order);
    EXPECT_EQ(Shot(), before);
    EXPECT_EQ(ReadChildren(dialog.GetImpl().window), read);

    QWidget* check = dialog.GetImpl().Control(kSampleCheck);
    QWidget* group = check->parentWidget();
    dialog.ShowControls(ids, false);
    for (int id : ids) EXPECT_FALSE(dialog.IsControlShown(id)) << id;
    EXPECT_FALSE(group->isVisible()) << "an empty group stands nowhere";
    dialog.ShowControl(kSampleCheck, true);
    EXPECT_TRUE(check->isVisible());
    EXPECT_FALSE(dialog.IsControlShown(kSampleEdit));
    dialog.ShowControls(ids, true);
    for (int id : ids) EXPECT_TRUE(dialog.GetImpl().Control(id)->isVisible()) << id;
    dialog.ShowControl(kSampleCheck, false);
    EXPECT_TRUE(group->isVisible()) << "the others are still shown";
    dialog.GroupControls({4242});  // no control: no group
}

TEST_F(ToolkitTest, StaticTextShowsMnemonicsAndLineBreaksAsADialogDoes) {
    enum { kStatics = 9002, kPlain = 20, kNoPrefixStatic = 21 };
    static const DialogTemplate statics{kStatics,
                                        "Statics",
                                        "Arial",
                                        14,
                                        120,
                                        60,
                                        kNone,
                                        {
                                            {kPlain, ControlKind::Static, "", 5, 5, 110, 20, kNone, 0},
                                            {kNoPrefixStatic, ControlKind::Static, "", 5, 30, 110, 20, kNoPrefix, 0},
                                        }};
    AddDialogTemplate(statics);
    CDialog dialog(kStatics);
    ASSERT_TRUE(dialog.Create());
    struct Case {
        int id;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {kPlain, "&Deal", "Deal"},
        {kPlain, "Tom && Jerry", "Tom & Jerry"},
        {kPlain, "First\r\nSecond", "First\nSecond"},
        {kPlain, "Plain", "Plain"},
        {kNoPrefixStatic, "Tom & Jerry", "Tom & Jerry"},
        {kNoPrefixStatic, "&&", "&&"},
    };
    for (const Case& c : cases) {
        dialog.SetDlgItemText(c.id, c.text);
        const auto* label = dialog.GetImpl().ControlAs<QLabel>(c.id);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), c.shown) << c.text;
        EXPECT_EQ(dialog.GetDlgItemText(c.id), c.text);  // the text as set is kept
    }
}
