// SPDX-License-Identifier: GPL-3.0-or-later
// The action buttons draw a green block with their caption in black, centred, and mark the focus.
#include <string>
#include <vector>

#include "model/format.h"
#include "table/control_ids.h"
#include "table_fixture.h"

namespace {

// Stands in for a drawing surface by turning each paint call into a line of text, so a button's
// painting can be checked without reading pixels. The tests set a caption through the table
// dialog, hand a recorder straight to the button's DrawItem and compare the whole list. That
// comparison is exact, so an extra, missing or reordered call fails as well as a wrong colour or
// rectangle.
class RecordingContext : public CDrawContext {
public:
    void FillSolidRect(const CRect& rect, Rgb colour) override {
        calls.push_back(Format("fill %d,%d,%d,%d %d/%d/%d", rect.left, rect.top, rect.right, rect.bottom, colour.r,
                               colour.g, colour.b));
    }
    void SetTextColor(Rgb colour) override {
        calls.push_back(Format("text colour %d/%d/%d", colour.r, colour.g, colour.b));
    }
    void DrawTextCentred(const std::string& text, const CRect& rect) override {
        calls.push_back(Format("text '%s' %d,%d,%d,%d", text.c_str(), rect.left, rect.top, rect.right, rect.bottom));
    }
    bool HasFocus() const override { return focused; }
    void DrawFocusRect(const CRect& rect) override {
        calls.push_back(Format("focus %d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom));
    }
    // Answers HasFocus; while it stays false, the expected list has no focus entry.
    bool focused = false;
    std::vector<std::string> calls;
};

class ActionButton : public TableFixture {};

TEST_F(ActionButton, GreenBlockWithTheCurrentCaptionInBlackEnabledOrNot) {
    CTableDlg& table = OpenTable();
    // Starts away from the origin, so a button that assumed 0,0 would fail.
    const CRect rect{2, 3, 64, 35};
    const struct {
        const char* caption;
        bool enabled;
    } cases[] = {{"&Discard", true}, {"&Play", false}, {"Go", true}};
    for (const auto& c : cases) {
        table.SetDlgItemText(ActionButtonId(2), c.caption);
        // The expected calls ignore this flag: a disabled button must paint exactly like an
        // enabled one.
        table.EnableControl(ActionButtonId(2), c.enabled);
        // A new recorder for each case, or calls from the earlier captions would pile up in the
        // list.
        RecordingContext dc;
        // Ids count from 1 and the array from 0, so ActionButtonId(2) is m_btnAction[1].
        table.m_btnAction[1].DrawItem(dc, rect);
        EXPECT_EQ(dc.calls, (std::vector<std::string>{"fill 2,3,64,35 0/255/0", "text colour 0/0/0",
                                                      Format("text '%s' 2,3,64,35", c.caption)}))
            << c.caption;
    }
}

TEST_F(ActionButton, MarksTheKeyboardFocusOverTheCaption) {
    CTableDlg& table = OpenTable();
    table.SetDlgItemText(ActionButtonId(1), "&Play");
    RecordingContext dc;
    dc.focused = true;
    table.m_btnAction[0].DrawItem(dc, CRect{0, 0, 60, 30});
    // The focus entry comes last because the mark must be drawn after the fill, which would
    // otherwise cover it. The ampersand reaches the draw call unstripped.
    EXPECT_EQ(dc.calls, (std::vector<std::string>{"fill 0,0,60,30 0/255/0", "text colour 0/0/0",
                                                  "text '&Play' 0,0,60,30", "focus 0,0,60,30"}));
}

}  // namespace
