// Writes what the prompt templates and the cards look like into the build tree, for a person to
// look at; the checks only make sure every picture was written.
#include <QDir>
#include <QPainter>

#include "res/artwork.h"
#include "sample_template.h"
#include "toolkit_fixture.h"

namespace {
std::string ShotPath(const std::string& name) {
    QDir().mkpath(QUORLIN_SCREENSHOT_DIR);
    return std::string(QUORLIN_SCREENSHOT_DIR) + "/" + name + ".png";
}
}  // namespace

TEST_F(ToolkitTest, ScreenshotsOfEveryPromptTemplate) {
    AddSampleTemplate();
    for (int id : {100, 102, 130, 131, 194, static_cast<int>(kSampleTemplate)}) {
        CDialog dialog(id);
        ASSERT_TRUE(dialog.Create()) << id;
        EXPECT_TRUE(SaveScreenshot(dialog, ShotPath("template_" + std::to_string(id)))) << id;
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
        EXPECT_TRUE(sheet.save(QString::fromStdString(ShotPath(dpr > 1 ? "cards_2x" : "cards"))));
    }
}
