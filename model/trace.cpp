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

fmt::memory_buffer& TraceBuffer()
{
    thread_local fmt::memory_buffer buffer;
    return buffer;
}

void SendTraceBuffer()
{
    const fmt::memory_buffer& buffer = TraceBuffer();
    if (g_traceSink != nullptr)
        g_traceSink(std::string_view(buffer.data(), buffer.size()));
}
