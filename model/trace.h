#pragma once
// Diagnostic lines, handed to a sink that the program points at the debug channel and tests point
// at a recorder. They never change state. Their formats are compiled with the program
// (Trace(FMT_COMPILE("Player {} has {}\n"), seat, count)), so a line costs no format parsing.
#include <fmt/compile.h>

#include <string_view>

// The line is valid only during the call.
using TraceSink = void (*)(std::string_view line);

constexpr bool g_bDiagnostics = true;  // the program-wide switch; always on

void SetTraceSink(TraceSink sink);  // nullptr discards every line
bool TraceHasSink();                // false too while a TraceSilence is alive on this thread

// Silences this thread's lines while it lives: a computer player's imagined games run the
// model's own operations, and their lines would read as moves of the real game.
class TraceSilence {
public:
    TraceSilence();
    ~TraceSilence();
    TraceSilence(const TraceSilence&) = delete;
    TraceSilence& operator=(const TraceSilence&) = delete;
};
// Lines are formatted into one buffer that lives as long as the program and handed to the sink
// from there, so a line costs no allocation and no copy.
fmt::memory_buffer& TraceBuffer();
void SendTraceBuffer();

template <typename CompiledFormat, typename... Args>
void Trace(const CompiledFormat& format, const Args&... args)
{
    // Without a sink nothing would read the line, so it is not even formatted.
    if (!g_bDiagnostics || !TraceHasSink())
        return;
    fmt::memory_buffer& buffer = TraceBuffer();
    buffer.clear();
    fmt::format_to(fmt::appender(buffer), format, args...);
    SendTraceBuffer();
}
