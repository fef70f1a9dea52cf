#include "debug_channel.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif
#include <cstdio>

#include "app.h"

#ifndef _WIN32
namespace {

// The local syslog socket, opened once. The C library's syslog() reconnects for every line while
// no daemon listens (several failed system calls a line); an unconnected datagram socket costs one
// sendto a line, and lines reach a daemon that starts later.
class SyslogSocket {
public:
    SyslogSocket()
        : m_fd(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0)),
          m_prefix(AppName() + "[" + std::to_string(getpid()) + "]: ") {
        m_address.sun_family = AF_UNIX;
        std::strncpy(m_address.sun_path, "/dev/log", sizeof m_address.sun_path - 1);
    }
    ~SyslogSocket() {
        if (m_fd >= 0) close(m_fd);
    }
    SyslogSocket(const SyslogSocket&) = delete;
    SyslogSocket& operator=(const SyslogSocket&) = delete;

    void Send(std::string_view line) {
        if (m_fd < 0) return;
        const std::string message = Header() + m_prefix + std::string(line);
        sendto(m_fd, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&m_address),
               sizeof m_address);
    }

private:
    static std::string Header() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return SyslogHeader(local);
    }

    int m_fd;
    std::string m_prefix;
    sockaddr_un m_address{};
};

}  // namespace
#endif

std::string SyslogHeader(const std::tm& local) {
    // The month's name is the C locale's whatever the user's: a translated one ("déc.") makes the
    // journal drop the line's identifier.
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = local.tm_mon >= 0 && local.tm_mon < 12 ? local.tm_mon : 0;
    char stamp[32];
    const int length = std::snprintf(stamp, sizeof stamp, "<15>%s %2d %02d:%02d:%02d ", kMonths[month], local.tm_mday,
                                     local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(stamp, length > 0 ? static_cast<std::size_t>(length) : 0);
}

void WriteDebugLine(std::string_view line) {
#ifdef _WIN32
    OutputDebugStringA(std::string(line).c_str());
#else
    static SyslogSocket channel;
    channel.Send(line);
#endif
}
