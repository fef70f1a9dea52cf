#include "model/trace.h"

namespace {
TraceSink g_traceSink = nullptr;
thread_local int t_silenceDepth = 0;
}  // namespace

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
    g_traceSink = sink;
}

bool TraceHasSink()
{
    return g_traceSink != nullptr && t_silenceDepth == 0;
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
    if (g_traceSink != nullptr)
        g_traceSink(line);
}

}  // namespace trace_detail
