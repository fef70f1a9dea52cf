/*
 * Plain values for dialog answers, rectangles and colours. A rectangle's right and bottom lie just
 * outside it: left 2 and right 5 make a width of 3.
 */
#pragma once
#include <cstdint>

#include "res/resource_ids.h"

enum { IDOK = ID_DIALOG_OK, IDCANCEL = ID_DIALOG_CANCEL, IDYES = 6, IDNO = 7 };

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};
