#pragma once
// Diagnostic lines: formatted printf-style and handed to a sink that the program points at the
// debug channel and tests point at a recorder. They never change state.
#include <string>

using TraceSink = void (*)(const std::string& line);

constexpr bool g_bDiagnostics = true;  // the program-wide switch; always on

void SetTraceSink(TraceSink sink);  // nullptr discards every line
void Trace(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
