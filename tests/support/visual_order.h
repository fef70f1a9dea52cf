// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a shown line reads once Qt lays it out. Each name in the line stands between the program's
// isolate marks (U+2068 ... U+2069); everything else is the program's own. The line reads right
// when the program's characters stand left to right in their order and each name stands, as one
// block, between the characters either side of it.
#include <QFont>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <string>
#include <vector>

namespace visual_order {

// How many user-perceived characters Qt finds in the text (its grapheme boundaries).
inline int CharacterCount(const QString& text) {
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (boundaries.toNextBoundary() != -1) ++count;
    return count;
}

// A name's characters in the line, without its marks: [first, end).
struct NameSpan {
    int first;
    int end;
};

inline std::vector<NameSpan> NameSpans(const QString& line) {
    std::vector<NameSpan> spans;
    for (int i = 0; i < line.size(); ++i) {
        if (line[i] != QChar(0x2068)) continue;
        const int close = line.indexOf(QChar(0x2069), i + 1);
        const int end = close < 0 ? static_cast<int>(line.size()) : close;
        spans.push_back({i + 1, end});
        i = end;
    }
    return spans;
}

// The line with each name and its marks as "[]": what is left of it is the program's own words.
inline std::string ProgramWords(const std::string& text) {
    const QString line = QString::fromStdString(text);
    QString words;
    int from = 0;
    for (const NameSpan& span : NameSpans(line)) {
        words += line.mid(from, span.first - 1 - from) + "[]";
        from = span.end + 1;
    }
    if (from < line.size()) words += line.mid(from);
    return words.toStdString();
}

// Where the ink of characters [from, from + length) stands on the line, from its left edge to its
// right. What draws no ink (a space, a joiner, a mark the shaping left invisible) is left out.
struct Extent {
    bool drawn = false;
    qreal left = 0;
    qreal right = 0;
};

inline Extent ExtentOf(const QTextLayout& layout, int from, int length) {
    Extent extent;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        const QList<QPointF> positions = run.positions();
        const QList<quint32> glyphs = run.glyphIndexes();
        for (qsizetype i = 0; i < positions.size() && i < glyphs.size(); ++i) {
            const QRectF ink = run.rawFont().boundingRect(glyphs[i]);
            if (ink.width() <= 0) continue;
            const qreal left = positions[i].x() + ink.left(), right = positions[i].x() + ink.right();
            extent.left = extent.drawn ? std::min(extent.left, left) : left;
            extent.right = extent.drawn ? std::max(extent.right, right) : right;
            extent.drawn = true;
        }
    }
    return extent;
}

// Empty when the line reads right laid out left to right in `font`, as the widgets lay it out;
// otherwise the first thing out of place. Neighbours may overlap by a little (kerning), never by
// a third of either's width.
inline std::string OrderFault(const std::string& text, const QFont& font) {
    const QString line = QString::fromStdString(text);
    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    Extent before;
    std::string placed;  // the program's characters and names so far, for the report
    auto place = [&](const Extent& extent, const QString& what) -> std::string {
        if (!extent.drawn) return std::string();
        const qreal overlap = std::min(extent.right - extent.left, before.right - before.left) / 3;
        if (before.drawn && extent.left < before.right - overlap)
            return "\"" + what.toStdString() + "\" at x " + std::to_string(extent.left) +
                   " stands left of the end of \"" + placed + "\" at x " + std::to_string(before.right);
        before = extent;
        placed += what.toStdString();
        return std::string();
    };
    int i = 0;
    for (const NameSpan& span : NameSpans(line)) {
        for (; i < span.first - 1; ++i) {
            const std::string fault = place(ExtentOf(layout, i, 1), line.mid(i, 1));
            if (!fault.empty()) return fault;
        }
        const std::string fault = place(ExtentOf(layout, span.first, span.end - span.first), "[name]");
        if (!fault.empty()) return fault;
        i = span.end + 1;
    }
    for (; i < line.size(); ++i) {
        const std::string fault = place(ExtentOf(layout, i, 1), line.mid(i, 1));
        if (!fault.empty()) return fault;
    }
    return std::string();
}

}  // namespace visual_order
