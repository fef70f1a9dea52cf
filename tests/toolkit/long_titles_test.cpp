// SPDX-License-Identifier: GPL-3.0-or-later
// A frame's caption or a column's title too long for its place ends in an ellipsis inside it,
// never in half a letter cut off at its edge. The text is drawn in red, so its ink can be told
// from the frame's lines and the header's borders.
#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QTableWidget>
#include <string>

#include "sample_template.h"
#include "toolkit/controls.h"
#include "toolkit/dialog_impl.h"
#include "toolkit_fixture.h"

namespace {

void DrawTextInRed(QWidget* widget, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(role, Qt::red);
    widget->setPalette(palette);
}

// Where the widget drawn now shows red ink within the area: the rows and columns it spans (in the
// widget's own coordinates), none when left > right.
struct Ink {
    int top = 0, bottom = 0, left = 1, right = 0;
    bool Any() const { return left <= right; }
};

Ink InkIn(QWidget* widget, const QRect& area) {
    const QImage image = widget->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(QPoint(qRound(area.left() * ratio), qRound(area.top() * ratio)), area.size() * ratio);
    Ink ink;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (!image.valid(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 150 || c.green() > 110 || c.blue() > 110) continue;
            const int row = qRound(y / ratio), column = qRound(x / ratio);
            if (!ink.Any()) ink = {row, row, column, column};
            ink = {std::min(ink.top, row), std::max(ink.bottom, row), std::min(ink.left, column),
                   std::max(ink.right, column)};
        }
    }
    return ink;
}

bool ShowsInk(QWidget* widget, const QRect& area) { return InkIn(widget, area).Any(); }

class LongTitles : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        AddSampleTemplate();
        ASSERT_TRUE(dialog.Create());
        scores.Bind(&dialog, kSampleListView);
    }
    CDialog dialog{kSampleTemplate};
    CListView scores;
};

TEST_F(LongTitles, AFrameCaptionStopsShortOfTheFramesRightEdge) {
    QWidget* frame = dialog.GetImpl().Control(kSampleGroup);
    DrawTextInRed(frame, QPalette::WindowText);
    const QFontMetrics metrics(frame->font());
    // Above the frame's top line only the caption draws.
    const QRect captionBand(0, 0, frame->width(), metrics.height() / 2);
    const QRect rightEdge(frame->width() - metrics.averageCharWidth(), 0, metrics.averageCharWidth(),
                          metrics.height() / 2);
    for (const std::string& caption : {std::string("Bexa"), std::string(40, 'W'), std::string(40, 'i')}) {
        SCOPED_TRACE(caption);
        dialog.SetDlgItemText(kSampleGroup, caption);
        EXPECT_TRUE(ShowsInk(frame, captionBand));
        EXPECT_FALSE(ShowsInk(frame, rightEdge));
        EXPECT_EQ(dialog.GetDlgItemText(kSampleGroup), caption);  // the text is kept whole
    }
}

// Qt cuts a title off at its label's edge: the end of a long one must be the ellipsis's dots,
// low on the line, where a cut letter would reach the top of the capitals.
TEST_F(LongTitles, AColumnTitleEndsInAnEllipsisNotInACutLetter) {
    const std::string title = std::string(40, 'W') + " & " + std::string(40, 'W');
    scores.InsertColumn(0, title, 80);
    scores.InsertColumn(1, "Team 2 ", 80);
    scores.SetHeaderFont("Arial", 16, true);
    QHeaderView* header = dialog.GetImpl().ControlAs<QTableWidget>(kSampleListView)->horizontalHeader();
    DrawTextInRed(header, QPalette::ButtonText);
    const int dots = QFontMetrics(header->font()).horizontalAdvance(QString(QChar(0x2026)));
    const Ink whole = InkIn(header, QRect(0, 0, header->sectionSize(0), header->height()));
    ASSERT_TRUE(whole.Any());
    const Ink atTheEnd = InkIn(header, QRect(whole.right - dots / 3, 0, dots / 3 + 1, header->height()));
    EXPECT_GT(atTheEnd.top, whole.top + (whole.bottom - whole.top) / 2) << "the title ends in a cut letter";
    EXPECT_EQ(scores.GetColumnTitle(0), title);  // the text is kept whole
}

}  // namespace
