// SPDX-License-Identifier: GPL-3.0-or-later
// What the bid and trump prompts share: the seat's name as caption, the place they open at, and
// one Alt key press a second after they open.
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "key_recorder.h"
#include "prompt_fixture.h"
#include "prompts/bid_dlg.h"
#include "prompts/trump_dlg.h"
#include "shown_names.h"

namespace {
// The typed tests reach either prompt through the same three names, Dialog, Make and Close, so a
// further kind of prompt joins them by offering these and a place in PromptKinds.
struct BidPrompt {
    using Dialog = CBidDlg;
    static Dialog Make(u32 seat = 1, int x = 40, int y = 40, CDialog* table = nullptr) {
        // The dialog is built straight in the caller's variable, so its address stays the one that
        // IsArmed compares with. High bid 0 and no dealer leave every bid on offer.
        return Dialog(table, 0, seat, false, x, y);
    }
    // OK alone is enough, because the bid prompt opens with Pass already checked.
    static void Close(CDialog& d) { d.ClickDlgButton(IDOK); }
};

struct TrumpPrompt {
    using Dialog = CTrumpDlg;
    static Dialog Make(u32 seat = 1, int x = 40, int y = 40, CDialog* table = nullptr) {
        return Dialog(table, seat, x, y);
    }
    // The trump prompt refuses OK until a suit is checked, so one is clicked first; without it the
    // modal loop would not end here.
    static void Close(CDialog& d) {
        d.ClickDlgButton(IDC_TRUMP_FIRST);
        d.ClickDlgButton(IDOK);
    }
};

// The prompt's one Alt tap comes exactly a second after it opened, not a moment before.
void ExpectOneAltTapAfterASecond(const KeyRecorder& keys) {
    // Advancing 999 and then 1 tests both sides of the 1000 ms limit. Events are processed after
    // each step because the key is posted to Qt's queue and reaches the recorder only on delivery.
    ManualClock::Advance(999);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys.keys.empty());
    ManualClock::Advance(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.keys, OneAltTap());
}
}  // namespace

template <class Kind>
class SeatPromptTest : public PromptTest {};
using PromptKinds = ::testing::Types<BidPrompt, TrumpPrompt>;
TYPED_TEST_SUITE(SeatPromptTest, PromptKinds);

TYPED_TEST(SeatPromptTest, AltKeyComesOnceASecondAfterOpening) {
    auto dlg = TypeParam::Make();
    KeyRecorder keys;
    this->RunModal(dlg, [&](CDialog& d) {
        d.GetImpl().window->installEventFilter(&keys);
        ExpectOneAltTapAfterASecond(keys);
        EXPECT_FALSE(this->IsArmed(d));
        // The recorder keeps adding to its list, so a timer that repeated would show here as
        // further taps.
        ManualClock::Advance(5000);
        QCoreApplication::processEvents();
        EXPECT_EQ(keys.keys, OneAltTap());
        EXPECT_TRUE(d.IsOpen());
        TypeParam::Close(d);
    });
}

TYPED_TEST(SeatPromptTest, AltKeyNeverComesWhenClosedWithinASecond) {
    auto dlg = TypeParam::Make();
    KeyRecorder keys;
    this->RunModal(dlg, [&](CDialog& d) {
        d.GetImpl().window->installEventFilter(&keys);
        ManualClock::Advance(500);
        TypeParam::Close(d);
    });
    ManualClock::Advance(5000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(keys.keys.empty());
    // The dialog object outlives its modal run, so its address can still be looked up among the
    // armed timers.
    EXPECT_FALSE(this->IsArmed(dlg));
}

// The table opens every seat's prompt in the same window.
TYPED_TEST(SeatPromptTest, AnAltKeyOnItsWayWhenAPromptClosesNeverReachesTheNextSeatsPrompt) {
    CDialog table(IDD_ABOUTBOX);
    ASSERT_TRUE(table.Create());
    // A QPointer turns null when its widget is destroyed, which lets the test prove that the
    // window outlives the first prompt.
    QPointer<QWidget> window;
    {
        auto first = TypeParam::Make(1, 40, 40, &table);
        this->RunModal(first, [&](CDialog& d) {
            window = d.GetImpl().window.data();
            ManualClock::Advance(1000);  // posted, not yet delivered
            TypeParam::Close(d);
        });
    }
    ASSERT_FALSE(window.isNull());
    KeyRecorder keys;
    // The recorder goes on before the second prompt opens, so a leftover key delivered during
    // opening is caught as well.
    window->installEventFilter(&keys);
    auto second = TypeParam::Make(2, 40, 40, &table);
    this->RunModal(second, [&](CDialog& d) {
        EXPECT_EQ(d.GetImpl().window.data(), window.data());
        QCoreApplication::processEvents();
        EXPECT_TRUE(keys.keys.empty());
        ExpectOneAltTapAfterASecond(keys);
        TypeParam::Close(d);
    });
    window->removeEventFilter(&keys);
}

TYPED_TEST(SeatPromptTest, IsTitledWithTheSeatsNameAndOpensWhereAsked) {
    g_strPlayerName[2] = "Mirra";
    g_strPlayerName[3] = "Dasko";
    struct Case {
        u32 seat;
        const char* caption;
        int x, y;
    };
    // Names are indexed from 0 and seats from 1: seat 3 reads entry 2, "Mirra", and is shown in
    // brackets. Seats 2 and 6 have no name set, so they fall back to their number.
    const Case cases[] = {
        {2, "Player 2", 120, 90}, {3, "[Mirra]", 120, 90},  {6, "Player 6", 120, 90},
        {4, "[Dasko]", 150, 70},  {2, "Player 2", 150, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        auto dlg = TypeParam::Make(c.seat, c.x, c.y);
        this->RunModal(dlg, [&](CDialog& d) {
            EXPECT_EQ(d.GetWindowText(), Shown(c.caption));
            const CRect frame = d.GetWindowScreenRect();
            EXPECT_EQ(frame.left, c.x);
            EXPECT_EQ(frame.top, c.y);
            TypeParam::Close(d);
        });
    }
}
