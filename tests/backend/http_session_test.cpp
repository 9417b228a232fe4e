// The HTTP session against a bare loopback server that can close a kept-alive connection after reading a
// request, without answering it (what a server restart or an idle timeout does at the wrong moment), trickle an
// answer, fall silent halfway, or answer more than the session keeps.

#include "backend/api_client_error.h"
#include "backend/http_session.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace yorvane::test {
namespace {

// Answers every GET with "ok" and keeps the connection; reads a request of any other method whole, counts it
// and closes the connection without a word. Each connection has its own thread; all stop with the server.
class DroppingServer {
public:
    DroppingServer()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener_, 8) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("The loopback server could not listen.");
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
    }

    ~DroppingServer()
    {
        stopping_ = true;
        acceptor_.join();
        const std::lock_guard lock(mutex_);
        for (std::thread& connection : connections_)
            connection.join();
        ::close(listener_);
    }

    QByteArray url(const char* path) const
    {
        return "http://127.0.0.1:" + QByteArray::number(port_) + path;
    }
    int connections() const { return connectionCount_; }
    int dropped() const { return droppedCount_; }

private:
    // Waits for the descriptor to be readable, a tenth of a second at a time, until the server stops.
    bool readable(int fd) const
    {
        pollfd entry{fd, POLLIN, 0};
        while (!stopping_) {
            if (::poll(&entry, 1, 100) > 0)
                return true;
        }
        return false;
    }

    void acceptLoop()
    {
        while (readable(listener_)) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            ++connectionCount_;
            const std::lock_guard lock(mutex_);
            connections_.emplace_back([this, fd] { serve(fd); });
        }
    }

    void serve(int fd)
    {
        std::string buffer;
        char chunk[4096];
        for (;;) {
            // One request: the head, then as many body bytes as it announces.
            std::size_t headEnd;
            while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
                const ssize_t read = readable(fd) ? ::recv(fd, chunk, sizeof chunk, 0) : 0;
                if (read <= 0) {
                    ::close(fd);
                    return;
                }
                buffer.append(chunk, std::size_t(read));
            }
            const std::string head = buffer.substr(0, headEnd);
            std::size_t bodyLength = 0;
            if (const std::size_t at = head.find("Content-Length: "); at != std::string::npos)
                bodyLength = std::stoul(head.substr(at + 16));
            while (buffer.size() < headEnd + 4 + bodyLength) {
                const ssize_t read = readable(fd) ? ::recv(fd, chunk, sizeof chunk, 0) : 0;
                if (read <= 0) {
                    ::close(fd);
                    return;
                }
                buffer.append(chunk, std::size_t(read));
            }
            buffer.erase(0, headEnd + 4 + bodyLength);
            if (head.rfind("GET ", 0) != 0) {
                ++droppedCount_;
                ::close(fd);
                return;
            }
            if (head.rfind("GET /trickle", 0) == 0 || head.rfind("GET /silent", 0) == 0) {
                // Ten bytes, one every 80 ms; a silent answer stops after the first.
                const bool silent = head.rfind("GET /silent", 0) == 0;
                static const char start[] = "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n";
                ::send(fd, start, sizeof start - 1, MSG_NOSIGNAL);
                for (int sent = 0; sent < 10 && !stopping_; ++sent) {
                    if (silent && sent == 1) {
                        readable(fd); // until the client gives up and closes, or the server stops
                        break;
                    }
                    pollfd none{-1, 0, 0};
                    ::poll(&none, 0, 80);
                    ::send(fd, "x", 1, MSG_NOSIGNAL);
                }
                ::close(fd);
                return;
            }
            if (head.rfind("GET /big", 0) == 0) {
                const std::string body(4096, 'x');
                const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + body;
                ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
                continue;
            }
            static const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\n\r\nok";
            ::send(fd, answer, sizeof answer - 1, MSG_NOSIGNAL);
        }
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connectionCount_{0};
    std::atomic<int> droppedCount_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<std::thread> connections_;
};

HttpRequest request(const QByteArray& method, const QByteArray& url, const std::optional<QByteArray>& body = {})
{
    HttpRequest out;
    out.method = method;
    out.url = url;
    out.body = body;
    return out;
}

TEST(HttpSessionTest, AWriteIsNeverSentTwiceWhenItsConnectionDropsUnanswered)
{
    for (const char* method : {"POST", "PATCH"}) {
        SCOPED_TRACE(method);
        DroppingServer server;
        const HttpSession session(HttpSession::Options{std::chrono::seconds(10)});
        // A read leaves a kept-alive connection that the write could reuse.
        EXPECT_EQ(session.perform(request("GET", server.url("/ping"))).body, "ok");
        EXPECT_EQ(server.connections(), 1);

        try {
            session.perform(request(method, server.url("/imports"), QByteArray(R"({"rows":1})")));
            ADD_FAILURE() << "answered";
        } catch (const APIClientError& error) {
            EXPECT_EQ(error.kind(), APIClientError::Kind::transport);
        }
        EXPECT_EQ(server.dropped(), 1) << "the server read the write once, and it was not sent again";

        // Reads still share the connection the first one opened.
        EXPECT_EQ(session.perform(request("GET", server.url("/ping"))).body, "ok");
        EXPECT_EQ(server.connections(), 2);
    }
}

// A request ends when nothing moves for the time-out, not after a fixed total, and an answer above the bound
// ends in a plain error rather than in memory.
TEST(HttpSessionTest, SlowAnswersArriveStalledOrOversizedOnesEndInAPlainError)
{
    DroppingServer server;
    const HttpSession session(HttpSession::Options{std::chrono::milliseconds(300), 1024});
    const struct {
        const char* path;
        std::optional<QByteArray> body;
        APIClientError::TransportFailure failure;
        const char* message;
    } cases[] = {
        {"/trickle", QByteArray(10, 'x'), {}, ""},
        {"/silent", std::nullopt, APIClientError::TransportFailure::timedOut, "The request timed out."},
        {"/big", std::nullopt, APIClientError::TransportFailure::other,
         "The answer from the server was larger than expected."},
        {"/ping", QByteArray("ok"), {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            const HttpResponse answer = session.perform(request("GET", server.url(c.path)));
            EXPECT_EQ(std::optional<QByteArray>(answer.body), c.body);
        } catch (const APIClientError& error) {
            EXPECT_FALSE(c.body) << error.message().toStdString();
            EXPECT_EQ(error.kind(), APIClientError::Kind::transport);
            EXPECT_EQ(error.transportFailure(), c.failure);
            EXPECT_EQ(error.detail(), QString::fromUtf8(c.message));
        }
    }
}

} // namespace
} // namespace yorvane::test
