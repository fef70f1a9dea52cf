#include "model/trace.h"

namespace {
TraceSink g_traceSink = nullptr;
}

void SetTraceSink(TraceSink sink)
{
    g_traceSink = sink;
}

bool TraceHasSink()
{
    return g_traceSink != nullptr;
}

fmt::memory_buffer& TraceBuffer()
{
    static fmt::memory_buffer buffer;
    return buffer;
}

void SendTraceBuffer()
{
    const fmt::memory_buffer& buffer = TraceBuffer();
    if (g_traceSink != nullptr)
        g_traceSink(std::string_view(buffer.data(), buffer.size()));
}
