#pragma once
// Diagnostic lines, handed to a sink that the program points at the debug channel and tests point
// at a recorder. They never change state. Their formats are compiled with the program
// (Trace(FMT_COMPILE("Player {} has {}\n"), seat, count)), so a line costs no format parsing.
#include <fmt/compile.h>

#include <cstddef>
#include <string_view>
#include <type_traits>

// The line is valid only during the call.
using TraceSink = void (*)(std::string_view line);

constexpr bool g_bDiagnostics = true;  // the program-wide switch; always on

void SetTraceSink(TraceSink sink);  // nullptr discards every line

namespace trace_detail {
extern TraceSink g_sink;  // read inline: with no sink, a line costs one test
bool SilencedOnThisThread();
}  // namespace trace_detail

// False too while a TraceSilence is alive on this thread.
inline bool TraceHasSink()
{
    return trace_detail::g_sink != nullptr && !trace_detail::SilencedOnThisThread();
}

// Silences this thread's lines while it lives: a computer player's imagined games run the
// model's own operations, and their lines would read as moves of the real game.
class TraceSilence {
public:
    TraceSilence();
    ~TraceSilence();
    TraceSilence(const TraceSilence&) = delete;
    TraceSilence& operator=(const TraceSilence&) = delete;
};
namespace trace_detail {
// Room for a line in the per-thread line array. A line that might not fit (a long text argument)
// goes through a growing buffer instead.
constexpr std::size_t kLineCapacity = 512;
constexpr std::size_t kIntegerTextBound = 20;  // the longest 64-bit integer, with its sign

template <typename Arg>
std::size_t TextBound(const Arg& arg)
{
    if constexpr (std::is_integral_v<Arg>)
        return kIntegerTextBound;
    else
        return std::string_view(arg).size();
}

char* LineArray();                     // kLineCapacity chars, one array per thread
fmt::memory_buffer& LongLineBuffer();  // one per thread, kept between lines
void SendLine(std::string_view line);
}  // namespace trace_detail

template <typename CompiledFormat, typename... Args>
void Trace(const CompiledFormat& format, const Args&... args)
{
    // Without a sink nothing would read the line, so it is not even formatted.
    if (!g_bDiagnostics || !TraceHasSink())
        return;
    using namespace trace_detail;
    // The format's own length bounds its literal text; each argument adds at most its bound.
    const std::size_t bound =
        fmt::string_view(format).size() + (std::size_t{0} + ... + TextBound(args));
    if (bound <= kLineCapacity) {
        // Straight into a plain array: no buffer bookkeeping for each piece of the line.
        char* const line = LineArray();
        char* const end = fmt::format_to(line, format, args...);
        SendLine(std::string_view(line, static_cast<std::size_t>(end - line)));
        return;
    }
    fmt::memory_buffer& buffer = LongLineBuffer();
    buffer.clear();
    fmt::format_to(fmt::appender(buffer), format, args...);
    SendLine(std::string_view(buffer.data(), buffer.size()));
}
