#pragma once
// Form POSTs over libcurl's multi interface. Nothing here blocks: a request is started, and each frame's Poll
// moves every transfer on by what the sockets have ready and delivers the finished ones on the main thread.
// Every request has a timeout, so a server that never answers ends as a network error. Certificates are always
// checked on HTTPS, and only http and https are spoken.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct HttpResult {
  bool networkError = false;  // no answer: refused, timed out, cut off
  bool httpError = false;     // an answer with a status of 400 or above
  long responseCode = 0;      // 0 without an answer
};

class HttpClient {
 public:
  using Done = std::function<void(const HttpResult&)>;
  using Form = std::vector<std::pair<std::string, std::string>>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the engine polls once per frame.
  static HttpClient& Default();

  // Starts a POST of the URL-encoded form once `startAfter` seconds of the poll's clock have passed; `done` runs
  // inside a later Poll.
  void Post(const std::string& url, const Form& form, float timeoutSeconds, Done done, float startAfter = 0);
  // `now`: seconds on the clock the delays count on (the engine's real time).
  void Poll(double now);
  bool Pending() const;
  // Drops every request without calling back (a test or the process ending).
  void Clear();

  static std::string Encode(const Form& form);

 private:
  struct Request;
  void Start(Request& request);
  void Finish(void* easy, int curlCode);

  void* multi_ = nullptr;
  double now_ = 0;
  std::vector<std::unique_ptr<Request>> requests_;
};
