// SPDX-License-Identifier: GPL-3.0-or-later
// The frames as the window really painted them, read back from the screen while the trump prompt
// is open: the colour the table would compute now says nothing about what a repaint left behind.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "phase_fixture.h"

namespace {

class PaintedFrames : public PhaseFixture {
protected:
    // The share of a seat frame's pixels that are green, as last painted.
    double GreenShare(const QImage& shot, u32 seat) {
        const QWidget* frame = m_table->GetImpl().Control(PanelFrameId(seat));
        const QWidget* window = m_table->GetImpl().window;
        const QRect area(frame->mapTo(window, QPoint(0, 0)), frame->size());
        int green = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) green += shot.pixel(x, y) == qRgb(0, 255, 0);
        return static_cast<double>(green) / (area.width() * area.height());
    }

    // One letter per playing seat: G mostly green, . no green at all, ? anything between.
    std::string PaintedLetters() {
        QWidget* window = m_table->GetImpl().window;
        // The prompt's own loop paints what is due before a person can answer it.
        QCoreApplication::processEvents();
        // The screen's copy of the window is what the last paint left, not a fresh render.
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(window->winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shot.size(), window->size());
        std::string letters;
        for (u32 seat = 1; seat <= 4; ++seat) {
            const double share = GreenShare(shot, seat);
            letters += share > 0.3 ? 'G' : share == 0 ? '.' : '?';
        }
        return letters;
    }
};

TEST_F(PaintedFrames, HighBidderIsGreenOnScreenWhileItNamesTrumps) {
    const struct {
        const char* what;
        std::map<u32, u32> bids;
        const char* painted;  // seats 1..4, dealer seat 1
    } cases[] = {
        {"dealer bids", {{1, 20}}, "G..."},
        {"dealer bagged", {}, "G..."},
        {"a non-dealer bids", {{3, 25}}, "..G."},
        {"dealer holds a thirty", {{2, 30}, {1, 30}}, "G..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string painted;
        m_onPrompt = [this, &painted](CDialog& dialog) {
            if (dialog.GetTemplateId() == IDD_TRUMP) painted = PaintedLetters();
        };
        ScriptBids(c.bids);
        ScriptTrumps(2);
        OpenTable();
        // The window manager's first expose, as a shown window gets before anything else.
        QCoreApplication::processEvents();
        RunUntilWaiting();
        EXPECT_EQ(painted, c.painted);
        m_table.reset();
    }
}

}  // namespace
