// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the templates no prompt test shows and the cards look like into the build tree,
// for a person to look at. The prompts' own tests take the pictures of the bid, trump and name prompts.
#include <QPainter>

#include "res/artwork.h"
#include "sample_template.h"
#include "toolkit_fixture.h"

TEST_F(ToolkitTest, ScreenshotsOfTheOtherTemplates) {
    AddSampleTemplate();
    for (int id : {100, 102, static_cast<int>(kSampleTemplate)}) {
        CDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        ExpectScreenshot(dialog, "template_" + std::to_string(id));
    }
}

TEST_F(ToolkitTest, SheetOfAllCardBitmaps) {
    for (qreal dpr : {1.0, 2.0}) {
        const int columns = 13, gap = 4;
        QImage sheet(QSize(columns * (kCardWidth + gap) + gap, 5 * (kCardHeight + gap) + gap) * dpr,
                     QImage::Format_ARGB32);
        sheet.setDevicePixelRatio(dpr);
        sheet.fill(QColor(22, 110, 52));
        QPainter painter(&sheet);
        auto place = [&](int index, int resource) {
            const int x = gap + index % columns * (kCardWidth + gap), y = gap + index / columns * (kCardHeight + gap);
            painter.drawPixmap(x, y, CardBitmap(resource, dpr));
        };
        for (int code = 0; code < 52; ++code) place(code, 142 + code);
        place(52, 139);
        place(53, 141);
        painter.drawPixmap(gap + 2 * (kCardWidth + gap), gap + 4 * (kCardHeight + gap), ProgramIcon().pixmap(64, 64));
        painter.end();
        EXPECT_TRUE(sheet.save(QString::fromStdString(ScreenshotPath(dpr > 1 ? "cards_2x" : "cards"))));
    }
}
