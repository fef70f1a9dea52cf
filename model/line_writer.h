// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a diagnostic line from a format known at compile time: its literal pieces are copied with
// sizes the compiler knows, and each "{}" takes the next argument (a decimal integer or a text).
// That is all the diagnostic lines use, and it is the one place their cost lies.
#include <cstddef>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace line_writer {

// Where each literal piece of a format lies: Count placeholders give Count + 1 pieces.
template <std::size_t Count>
struct Layout {
    std::size_t start[Count + 1];
    std::size_t length[Count + 1];
};

constexpr std::size_t CountPlaceholders(std::string_view format)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '{' && format[i + 1] == '}')
            ++count;
    }
    return count;
}

// True when every brace in the format belongs to a "{}".
constexpr bool OnlyPlainPlaceholders(std::string_view format)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 1 < format.size() && format[i + 1] == '}')
            ++i;
        else if (format[i] == '{' || format[i] == '}')
            return false;
    }
    return true;
}

template <std::size_t Count>
constexpr Layout<Count> LayOut(std::string_view format)
{
    Layout<Count> layout{};
    std::size_t piece = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < format.size() && piece < Count; ++i) {
        if (format[i] == '{' && format[i + 1] == '}') {
            layout.start[piece] = start;
            layout.length[piece] = i - start;
            ++piece;
            start = i + 2;
            ++i;
        }
    }
    layout.start[Count] = start;
    layout.length[Count] = format.size() - start;
    return layout;
}

// A number stays a number; any text becomes a view, so a C string's length is found once.
template <typename Arg>
auto AsPiece(const Arg& arg)
{
    if constexpr (std::is_integral_v<Arg>)
        return arg;
    else
        return std::string_view(arg);
}

// The most characters an argument can take.
template <typename Arg>
std::size_t TextBound(const Arg& arg)
{
    if constexpr (std::is_integral_v<Arg>)
        return std::numeric_limits<Arg>::digits10 + 2;  // every digit and a sign
    else
        return std::string_view(arg).size();
}

template <typename Arg>
char* WriteArgument(char* out, const Arg& arg)
{
    if constexpr (std::is_integral_v<Arg>) {
        static_assert(!std::is_same_v<Arg, bool> && !std::is_same_v<Arg, char>,
                      "a diagnostic argument is a number or a text");
        using Unsigned = std::make_unsigned_t<Arg>;
        Unsigned magnitude = static_cast<Unsigned>(arg);
        if constexpr (std::is_signed_v<Arg>) {
            if (arg < 0) {
                *out++ = '-';
                magnitude = static_cast<Unsigned>(Unsigned{0} - magnitude);
            }
        }
        // Counted first and written in place, last digit first: the numbers are mostly small.
        std::size_t length = 1;
        for (Unsigned rest = magnitude; rest >= 10; rest /= 10)
            ++length;
        char* const end = out + length;
        char* digit = end;
        do {
            *--digit = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        return end;
    } else {
        const std::string_view text(arg);
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
}

template <typename Format, std::size_t... Index, typename... Args>
char* WritePieces(char* out, std::index_sequence<Index...>, const Args&... args)
{
    constexpr std::string_view format = Format::Text();
    constexpr auto layout = LayOut<sizeof...(Args)>(format);
    ((std::memcpy(out, format.data() + layout.start[Index], layout.length[Index]),
      out += layout.length[Index], out = WriteArgument(out, args)),
     ...);
    constexpr std::size_t last = sizeof...(Args);
    std::memcpy(out, format.data() + layout.start[last], layout.length[last]);
    return out + layout.length[last];
}

// The most characters the line can take: its literal text and each argument's bound.
template <typename Format, typename... Args>
std::size_t LineBound(const Args&... args)
{
    return Format::Text().size() + (std::size_t{0} + ... + TextBound(args));
}

// Writes the line at out, which has room for LineBound(args...) characters; returns its end.
template <typename Format, typename... Args>
char* WriteLine(char* out, const Args&... args)
{
    constexpr std::string_view format = Format::Text();
    static_assert(OnlyPlainPlaceholders(format), "a diagnostic format uses only {} placeholders");
    static_assert(CountPlaceholders(format) == sizeof...(Args),
                  "one argument for each {} of the format");
    return WritePieces<Format>(out, std::index_sequence_for<Args...>{}, args...);
}

}  // namespace line_writer

// A format for Trace: TRACE_FORMAT("Player {} has {}\n") names a type that carries the text, so
// the text's pieces are known when the line's code is compiled.
#define TRACE_FORMAT(text)                                                              \
    [] {                                                                                \
        struct TraceFormat {                                                            \
            static constexpr std::string_view Text() { return std::string_view(text); } \
        };                                                                              \
        return TraceFormat{};                                                           \
    }()
