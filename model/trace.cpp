#include "model/trace.h"

namespace {
thread_local int t_silenceDepth = 0;
}  // namespace

TraceSink trace_detail::g_sink = nullptr;

bool trace_detail::SilencedOnThisThread()
{
    return t_silenceDepth != 0;
}

TraceSilence::TraceSilence()
{
    ++t_silenceDepth;
}

TraceSilence::~TraceSilence()
{
    --t_silenceDepth;
}

void SetTraceSink(TraceSink sink)
{
    trace_detail::g_sink = sink;
}

namespace trace_detail {

char* LineArray()
{
    thread_local char line[kLineCapacity];
    return line;
}

fmt::memory_buffer& LongLineBuffer()
{
    thread_local fmt::memory_buffer buffer;
    return buffer;
}

void SendLine(std::string_view line)
{
    if (g_sink != nullptr)
        g_sink(line);
}

}  // namespace trace_detail
