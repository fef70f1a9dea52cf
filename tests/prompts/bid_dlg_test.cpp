/*
 * Runs the bid prompt with different high bids and checks which options it offers, what it answers
 * and how it looks. Each case builds its own dialog without an owner, acts on it inside RunModal
 * and reads the answer from m_nBid once the loop has ended. The return value tells how the prompt
 * was closed, while m_nBid tells what was chosen, and the two are independent.
 */
#include "prompts/bid_dlg.h"
#include "prompt_fixture.h"

namespace {
// The option ids must stay consecutive, lowest bid first and Pass last.
constexpr int kBid15 = IDC_BID_FIRST, kBid20 = IDC_BID_FIRST + 1, kBid25 = IDC_BID_FIRST + 2,
              kBid30 = IDC_BID_FIRST + 3, kPass = IDC_BID_FIRST + 4;
constexpr int kOptions[] = {kBid15, kBid20, kBid25, kBid30, kPass};
}  // namespace

using BidDlgTest = PromptTest;

TEST_F(BidDlgTest, OffersOnlyTheBidsThatTopTheOneInForce) {
    struct Case {
        u32 highBid;
        bool dealer;
        std::vector<int> enabled;
    };
    // A bid is enabled when it is higher than the one in force. The dealer's only extra right is
    // to match 30: at 20 the dealer still starts from 25, as the others do.
    const Case cases[] = {
        {0, false, {kBid15, kBid20, kBid25, kBid30, kPass}},
        {0, true, {kBid15, kBid20, kBid25, kBid30, kPass}},
        {15, false, {kBid20, kBid25, kBid30, kPass}},
        {15, true, {kBid20, kBid25, kBid30, kPass}},
        {20, false, {kBid25, kBid30, kPass}},
        {20, true, {kBid25, kBid30, kPass}},
        {25, false, {kBid30, kPass}},
        {25, true, {kBid30, kPass}},
        {30, false, {kPass}},
        {30, true, {kBid30, kPass}},
        {1000, false, {kPass}},  // beyond any real bid: still only "Pass"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "high bid " << c.highBid << (c.dealer ? ", dealer" : ""));
        CBidDlg dlg(nullptr, c.highBid, 2, c.dealer, 40, 40);
        RunModal(dlg, [&](CDialog& d) {
            // Collected in the order of kOptions, so the expected lists must keep that order too.
            std::vector<int> enabled;
            for (int id : kOptions)
                if (d.IsControlEnabled(id)) enabled.push_back(id);
            EXPECT_EQ(enabled, c.enabled);
            for (int id : kOptions) EXPECT_EQ(d.IsDlgButtonChecked(id), id == kPass) << "button " << id;
            // The keyboard starts on the choice made, never on a bid one Space would make.
            EXPECT_EQ(d.GetFocusId(), kPass);
            d.ClickDlgButton(IDOK);
        });
    }
}

TEST_F(BidDlgTest, AnswersTheLastOptionClickedHoweverItCloses) {
    struct Case {
        const char* what;
        u32 highBid;
        bool dealer;
        std::vector<int> steps;
        u32 bid;
        int result;
    };
    // Pass counts as 0. Escape returns IDCANCEL yet keeps the choice, so 25 followed by Escape
    // still answers 25. With 25 in force a click on 15 changes nothing, and OK then answers the
    // Pass checked at opening.
    const Case cases[] = {
        {"OK at once", 0, false, {IDOK}, 0, IDOK},
        {"Escape at once", 0, false, {kPressEscape}, 0, IDCANCEL},
        {"25 then Pass", 0, false, {kBid25, kPass, IDOK}, 0, IDOK},
        {"20 then 30", 15, false, {kBid20, kBid30, IDOK}, 30, IDOK},
        {"Escape keeps the choice", 0, false, {kBid25, kPressEscape}, 25, IDCANCEL},
        {"dealer holds at 30", 30, true, {kBid30, IDOK}, 30, IDOK},
        {"only Pass left", 30, false, {IDOK}, 0, IDOK},
        {"a disabled bid cannot be chosen", 25, false, {kBid15, IDOK}, 0, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBidDlg dlg(nullptr, c.highBid, 1, c.dealer, 40, 40);
        const int result = RunModal(dlg, [&](CDialog& d) {
            Perform(d, c.steps);
            EXPECT_FALSE(d.IsOpen());
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dlg.m_nBid, c.bid);
    }
}

TEST_F(BidDlgTest, ScreenshotOfTheDealerAtHighBid20) {
    CBidDlg dlg(nullptr, 20, 4, true, 40, 40);
    RunModal(dlg, [&](CDialog& d) {
        ExpectScreenshot(d, "bid_dealer_20");
        d.ClickDlgButton(IDOK);
    });
}
