/*
 * Queues form POSTs and drives them from Poll, which starts those that are due, lets libcurl move
 * the transfers on, collects the completed ones and then calls back. A request is owned by the
 * queue from Post until its callback has run or Clear drops it. Failures to start take the same
 * route as failed transfers, so callers hear of both from Poll.
 */
#include "host/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>

// Lives on the heap so that its address holds while the queue grows; libcurl keeps pointers to it
// and to its body. `easy` is set only while a transfer is under way.
struct HttpClient::Request {
  std::string url, body;
  long timeoutMs = 0;
  double startAt = 0;
  Done done;
  CURL* easy = nullptr;
  bool finished = false;
  HttpResult result;
};

namespace {
// The answer's body is not used; reading it keeps libcurl from printing it.
size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }
}  // namespace

HttpClient::HttpClient() {
  // The static makes the global initialisation run once per process, however many clients are
  // built.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Transfers must leave the multi handle before it is cleaned up.
  Clear();
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Default() {
  static HttpClient client;
  return client;
}

std::string HttpClient::Encode(const Form& form) {
  std::string body;
  for (const auto& [key, value] : form) {
    // The pairs {a, "1 2"} and {b, "x&y"} become "a=1%202&b=x%26y".
    if (!body.empty()) body += '&';
    for (const std::string* part : {&key, &value}) {
      char* escaped = curl_easy_escape(nullptr, part->data(), static_cast<int>(part->size()));
      if (escaped) body += escaped;
      curl_free(escaped);
      if (part == &key) body += '=';
    }
  }
  return body;
}

void HttpClient::Post(const std::string& url, const Form& form, float timeoutSeconds, Done done, float startAfter) {
  auto request = std::make_unique<Request>();
  request->url = url;
  request->body = Encode(form);
  // libcurl takes a timeout of 0 as no limit, so anything under a millisecond is raised to 1.
  request->timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
  // The delay counts from the time given to the latest Poll, not from the moment of this call.
  request->startAt = now_ + std::max(0.0f, startAfter);
  request->done = std::move(done);
  requests_.push_back(std::move(request));
}

void HttpClient::Start(Request& request) {
  request.easy = multi_ ? curl_easy_init() : nullptr;
  if (!request.easy) {
    request.finished = true;
    request.result.networkError = true;
    return;
  }
  CURL* easy = request.easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // libcurl does not copy this text, so the body must stay unchanged until the transfer ends.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &request);
  if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    request.easy = nullptr;
    request.finished = true;
    request.result.networkError = true;
  }
}

void HttpClient::Finish(void* handle, int curlCode) {
  CURL* easy = static_cast<CURL*>(handle);
  Request* request = nullptr;
  curl_easy_getinfo(easy, CURLINFO_PRIVATE, &request);
  curl_multi_remove_handle(Multi(multi_), easy);
  if (!request) return curl_easy_cleanup(easy);
  long code = 0;
  // The status has to be read before the cleanup frees the handle.
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
  curl_easy_cleanup(easy);
  request->easy = nullptr;
  request->finished = true;
  request->result.responseCode = code;
  // A transfer cut off after its headers may carry status 200 and still counts as a network error;
  // a complete 404 sets only httpError.
  request->result.networkError = curlCode != CURLE_OK || code == 0;
  request->result.httpError = !request->result.networkError && code >= 400;
}

void HttpClient::Poll(double now) {
  now_ = now;
  if (requests_.empty()) return;
  for (auto& request : requests_)
    if (!request->easy && !request->finished && request->startAt <= now) Start(*request);
  if (multi_) {
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    // The result is passed by value because the message does not outlive the handle's removal in
    // Finish.
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &left))
      if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
  }
  // Callbacks may post again: take the finished ones out first.
  std::vector<std::unique_ptr<Request>> finished;
  // Once moved out, a finished request no longer counts as pending, even inside its own callback.
  // A request posted there waits for the next Poll to start.
  for (auto it = requests_.begin(); it != requests_.end();) {
    if ((*it)->finished) {
      finished.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& request : finished)
    if (request->done) request->done(request->result);
}

bool HttpClient::Pending() const { return !requests_.empty(); }

void HttpClient::Clear() {
  for (auto& request : requests_) {
    // Requests still waiting to start, or already finished, have no handle to release.
    if (!request->easy) continue;
    curl_multi_remove_handle(Multi(multi_), request->easy);
    curl_easy_cleanup(request->easy);
  }
  requests_.clear();
}
