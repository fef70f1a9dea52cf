// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// printf-style formatting into a std::string, used for every message the program builds.
#include <cstdarg>
#include <string>

std::string Format(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// The same, from an argument list already started by the caller.
std::string FormatV(const char* format, va_list args);
