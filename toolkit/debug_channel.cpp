#include "debug_channel.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string>
#endif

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
    // "<15" is user messages at debug priority; the time stamp is the traditional local one.
    static std::string Header() {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[32];
        const std::size_t length = std::strftime(stamp, sizeof stamp, "<15>%h %e %T ", &local);
        return std::string(stamp, length);
    }

    int m_fd;
    std::string m_prefix;
    sockaddr_un m_address{};
};

}  // namespace
#endif

void WriteDebugLine(std::string_view line) {
#ifdef _WIN32
    OutputDebugStringA(std::string(line).c_str());
#else
    static SyslogSocket channel;
    channel.Send(line);
#endif
}
