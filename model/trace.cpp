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
    static std::string line;
    const fmt::memory_buffer& buffer = TraceBuffer();
    line.assign(buffer.data(), buffer.size());
    if (g_traceSink != nullptr)
        g_traceSink(line);
}
