#pragma once
// A small HTTP server on 127.0.0.1 at a port the system picks, for tests of the game's web requests. It records
// each request (line and body) and answers as told: 200, 500, 200 after a delay, or never.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  enum class Answer { Ok, ServerError, Late, Never };
  struct Request {
    std::string line, body;
  };

  explicit LoopbackServer(Answer answer, std::chrono::milliseconds late = std::chrono::seconds(5));
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // "http://127.0.0.1:port"
  std::string Url() const;
  int port() const { return port_; }
  std::vector<Request> Requests() const;

  // A port that nothing listens on (found by binding one and letting it go).
  static int ClosedPort();

 private:
  void Serve();
  void Handle(int connection);

  Answer answer_;
  std::chrono::milliseconds late_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::vector<Request> requests_;
  std::thread thread_;
  std::vector<std::thread> connections_;  // one each, so a held answer does not hold the next request
};
