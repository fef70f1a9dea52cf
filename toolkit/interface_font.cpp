/*
 * Tests the font as resolved, not as requested, and swaps only its families, so the size carries
 * over.
 */
#include "interface_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QStringList>

void KeepInterfaceFontProportional() {
    QFont font = QApplication::font();
    if (!QFontInfo(font).fixedPitch()) return;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    QApplication::setFont(font);
}
