/*
 * Builds a string from a printf-style format, measuring the text in a first pass and formatting
 * again only when it is too long for the buffer.
 */
#include "model/format.h"

#include <cstdarg>
#include <cstdio>

std::string FormatV(const char* format, va_list args)
{
    // Nearly every message fits the buffer, which spares a second formatting pass.
    char buffer[256];
    va_list firstPass;
    // vsnprintf uses up the list it reads, so the first pass takes a copy and args stays fresh for
    // the second.
    va_copy(firstPass, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, firstPass);
    va_end(firstPass);
    if (length <= 0)
        return std::string();
    if (static_cast<std::size_t>(length) < sizeof buffer)
        return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    return text;
}
