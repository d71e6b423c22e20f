/*
 * Runs a small HTTP server on a thread of its own. The constructor opens the listening socket and
 * a pipe and starts Serve, which waits on both and handles clients one after another until a byte
 * in the pipe ends it. The destructor writes that byte, joins the thread and closes the
 * descriptors.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace Testing {

namespace {

// Port 0 asks the system for a free port, and getsockname reads back which one it gave. The caller
// owns the returned socket, which is bound but not yet listening.
int Bound(std::uint16_t& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        throw std::runtime_error("no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind 127.0.0.1");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
    return status == 200 ? "OK" : status == 404 ? "Not Found" : "Error";
}

}  // namespace

LocalHttpServer::LocalHttpServer(int status, bool answers) : status_(status), answers_(answers) {
    listener_ = Bound(port_);
    // Listening starts before the thread does, so a client may connect as soon as the constructor
    // returns and waits in the queue until Serve accepts it.
    listen(listener_, 8);
    if (pipe(wake_) != 0)
        throw std::runtime_error("no pipe");
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    const char stop = 's';
    (void)!write(wake_[1], &stop, 1);
    // The join comes before the closes because Serve uses these descriptors until it returns.
    thread_.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

std::uint16_t LocalHttpServer::ClosedPort() {
    std::uint16_t port = 0;
    close(Bound(port));
    return port;
}

void LocalHttpServer::Serve() {
    std::vector<int> held;
    for (;;) {
        pollfd waits[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (poll(waits, 2, -1) < 0)
            continue;
        if ((waits[1].revents & POLLIN) != 0)
            break;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0)
            continue;
        if (!answers_) {
            // Held clients stay open until Serve ends, and they are not counted in `served_`.
            held.push_back(client);
            continue;
        }
        // Read the request up to its blank line, then answer and close.
        std::string request;
        char buffer[1024];
        // A request can arrive in pieces, so reading goes on until the blank line turns up. If the
        // client closes or the read fails first, the answer is sent all the same.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = read(client, buffer, sizeof buffer);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string body = "probe page\n";
        const std::string answer = "HTTP/1.1 " + std::to_string(status_) + " " + Reason(status_) +
                                   "\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + body;
        (void)!write(client, answer.data(), answer.size());
        close(client);
        ++served_;
    }
    for (const int client : held)
        close(client);
}

}  // namespace Testing
