/*
 * Stores the sink and lends each thread a buffer that only grows; asking for a longer line can
 * move it.
 */
#include "model/trace.h"

#include <string>

void SetTraceSink(TraceSink sink)
{
    trace_detail::g_sink = sink;
}

char* trace_detail::LongLine(std::size_t bound)
{
    thread_local std::string line;
    if (line.size() < bound)
        line.resize(bound);
    return line.data();
}
