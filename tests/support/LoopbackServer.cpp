/*
 * One thread accepts connections and gives each a thread of its own, which reads a request,
 * records it under the mutex and then answers in the chosen way. The stop flag ends every loop and
 * wait: the destructor sets it, wakes the held answers and joins the accepting thread, which first
 * joins its connection threads.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {
int BoundSocket(int& port) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname then reads the choice back.
  address.sin_port = 0;
  if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  socklen_t length = sizeof address;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return s;
}

bool Readable(int fd, int millis) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, millis) > 0;
}
}  // namespace

LoopbackServer::LoopbackServer(Answer answer, std::chrono::milliseconds late) : answer_(answer), late_(late) {
  listener_ = BoundSocket(port_);
  if (listener_ >= 0 && ::listen(listener_, 8) == 0) thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the mutex keeps a handler that has just tested it from going to sleep
    // after the notification.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  stopped_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LoopbackServer::ClosedPort() {
  int port = 0;
  const int s = BoundSocket(port);
  if (s >= 0) ::close(s);
  return port;
}

void LoopbackServer::Serve() {
  while (!stop_) {
    // The 20 ms limit brings the loop back to stop_ even when no client connects.
    if (!Readable(listener_, 20)) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection >= 0) connections_.emplace_back([this, connection] { Handle(connection); });
  }
  for (std::thread& t : connections_) t.join();
}

void LoopbackServer::Handle(int connection) {
  std::string data;
  std::size_t headerEnd = std::string::npos, length = 0;
  char buffer[4096];
  // Headers, then as much body as Content-Length says.
  while (!stop_ && Readable(connection, 2000)) {
    const ssize_t n = ::read(connection, buffer, sizeof buffer);
    if (n <= 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
    // The whole text is searched each time, since the blank line may arrive split over two reads.
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      const auto at = data.find("Content-Length: ");
      if (at != std::string::npos && at < headerEnd) length = std::strtoul(data.c_str() + at + 16, nullptr, 10);
    }
    // The 4 is the blank line itself: with headerEnd 60 and length 5, the request is complete at
    // 69 bytes.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
  }
  if (headerEnd != std::string::npos) {
    std::lock_guard lock(mutex_);
    requests_.push_back({data.substr(0, data.find("\r\n")), data.substr(headerEnd + 4, length)});
  }
  std::unique_lock lock(mutex_);
  // Waiting releases the mutex, so Requests() can already see the recorded request while its
  // answer is held.
  if (answer_ == Answer::Never) stopped_.wait(lock, [this] { return stop_.load(); });
  if (answer_ == Answer::Late) stopped_.wait_for(lock, late_, [this] { return stop_.load(); });
  lock.unlock();
  const char* reply = answer_ == Answer::ServerError
                          ? "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"
                          : "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
  if (!stop_) {
    const ssize_t sent = ::write(connection, reply, std::strlen(reply));
    (void)sent;  // a client that left does not need its answer
  }
  ::close(connection);
}
