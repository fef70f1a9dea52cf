// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diagnostic lines, handed to a sink that the program points at the debug channel and tests point
// at a recorder. They never change state. Their formats are compiled with the program
// (Trace(TRACE_FORMAT("Player {} has {}\n"), seat, count)), so a line costs no format parsing.
#include <cstddef>
#include <string_view>

#include "model/line_writer.h"

// The line is valid only during the call.
using TraceSink = void (*)(std::string_view line);

constexpr bool g_bDiagnostics = true;  // the program-wide switch; always on

void SetTraceSink(TraceSink sink);  // nullptr discards every line

namespace trace_detail {
// Read inline by every line: with no sink a line costs one test, and a line is formatted into
// this thread's own array, so a computer's thought on another thread cannot mix into it.
constexpr std::size_t kLineCapacity = 512;
inline TraceSink g_sink = nullptr;
inline thread_local int t_silenceDepth = 0;
inline thread_local char t_line[kLineCapacity];

char* LongLine(std::size_t bound);  // room for a longer line: one string per thread, grown
}  // namespace trace_detail

// False too while a TraceSilence is alive on this thread.
inline bool TraceHasSink()
{
    return trace_detail::g_sink != nullptr && trace_detail::t_silenceDepth == 0;
}

// Silences this thread's lines while it lives: a computer player's imagined games run the
// model's own operations, and their lines would read as moves of the real game.
class TraceSilence {
public:
    TraceSilence() { ++trace_detail::t_silenceDepth; }
    ~TraceSilence() { --trace_detail::t_silenceDepth; }
    TraceSilence(const TraceSilence&) = delete;
    TraceSilence& operator=(const TraceSilence&) = delete;
};

namespace trace_detail {
template <typename Format, typename... Pieces>
void TracePieces(TraceSink sink, const Pieces&... pieces)
{
    const std::size_t bound = line_writer::LineBound<Format>(pieces...);
    char* const line = bound <= kLineCapacity ? t_line : LongLine(bound);
    char* const end = line_writer::WriteLine<Format>(line, pieces...);
    sink(std::string_view(line, static_cast<std::size_t>(end - line)));
}
}  // namespace trace_detail

template <typename Format, typename... Args>
void Trace(Format, const Args&... args)
{
    // Without a sink nothing would read the line, so it is not even formatted.
    const TraceSink sink = trace_detail::g_sink;
    if (!g_bDiagnostics || sink == nullptr || trace_detail::t_silenceDepth != 0)
        return;
    trace_detail::TracePieces<Format>(sink, line_writer::AsPiece(args)...);
}
