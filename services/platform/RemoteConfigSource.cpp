/*
 * Reads one text of remote configuration, from a file at once or over HTTP on a worker, and hands
 * the outcome out a single time. Start picks the route by whether an address is configured. Both
 * routes pass what they read through CheckContent, and early refusals become finished results too.
 * Take moves a completed fetch into finished_ and then empties it, so the caller polls Take after
 * Start. The worker gets its own copies of the address and the time-out and does not touch the
 * settings.
 */
#include "services/platform/RemoteConfigSource.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Application.h"
#include "engine/platform/FileNames.h"
#include "engine/platform/UrlOpener.h"

#ifdef FLIPRIDE_HAVE_CURL
#include <curl/curl.h>
#endif

namespace flipride {

namespace fs = std::filesystem;

namespace {

// Turns a successful read with unusable content into a failed one; a read that has already failed
// keeps its own error.
RemoteConfigSource::Result Checked(RemoteConfigSource::Result result) {
  if (!result.ok) return result;
  const std::string wrong = RemoteConfigSource::CheckContent(result.content);
  if (!wrong.empty()) {
    result.ok = false;
    result.error = wrong;
  }
  return result;
}

#ifdef FLIPRIDE_HAVE_CURL

struct FetchBody {
  std::string text;
  bool tooLarge = false;
};

// libcurl hands over the body piece by piece, and a return smaller than the piece aborts the
// transfer. The limit is tested before appending: with 1,048,000 bytes held, a piece of 576 still
// fits the 1,048,576 allowed, while one of 577 stops the fetch.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto* body = static_cast<FetchBody*>(user);
  const std::size_t n = size * count;
  if (body->text.size() + n > RemoteConfigSource::MAX_CONTENT_BYTES) {
    body->tooLarge = true;
    return 0;  // stops the transfer
  }
  body->text.append(data, n);
  return n;
}

// A non-zero return makes libcurl abort, which is how a cancelled token ends a transfer under way.
int KeepGoing(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* token = static_cast<const engine::CancellationToken*>(user);
  return token->IsCancellationRequested() ? 1 : 0;
}

RemoteConfigSource::Result Fetch(const std::string& url, long timeoutMs, const engine::CancellationToken& token) {
  RemoteConfigSource::Result result;
  result.origin = url;
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "the HTTP client could not start";
    return result;
  }
  FetchBody body;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // Only http and https, for the address and for every redirect it leads to.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Keeps libcurl from using signals for its time-outs, which do not mix with worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Refuses early when the server announces too large a size; Collect covers answers whose length
  // is not announced.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(RemoteConfigSource::MAX_CONTENT_BYTES));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  // libcurl does not call the progress callback, and so KeepGoing, unless this is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &KeepGoing);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &token);
  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // Tested first, because stopping in Collect also sets code to a write error, whose text would
  // hide the real reason.
  if (body.tooLarge) {
    result.error = "the answer is larger than " + std::to_string(RemoteConfigSource::MAX_CONTENT_BYTES) + " bytes";
  } else if (code != CURLE_OK) {
    result.error = curl_easy_strerror(code);
  } else if (status != 200) {
    result.error = "the server answered HTTP " + std::to_string(status);
  } else {
    result.ok = true;
    result.content = std::move(body.text);
  }
  return result;
}

#endif

}  // namespace

// Cancelling before the wait lets the worker stop early instead of running on to its time-out.
RemoteConfigSource::~RemoteConfigSource() {
  cancel_.Cancel();
  if (fetch_.valid()) fetch_.Wait();
}

void RemoteConfigSource::Configure(const ProductAnalyticsStandInSettings& settings) { settings_ = settings; }

bool RemoteConfigSource::CanFetch() {
#ifdef FLIPRIDE_HAVE_CURL
  return true;
#else
  return false;
#endif
}

std::string RemoteConfigSource::CheckContent(const std::string& text) {
  // With exceptions turned off, bad input gives a discarded value instead of a throw.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return "the content is not JSON";
  if (!parsed.is_object()) return "the content is not a JSON object";
  for (auto it = parsed.begin(); it != parsed.end(); ++it) {
    if (!it.value().is_string()) return "the value of \"" + it.key() + "\" is not text";
  }
  return {};
}

RemoteConfigSource::Result RemoteConfigSource::ReadFile() const {
  Result result;
  if (!engine::IsPlainFileName(settings_.remoteConfigFile)) {
    result.origin = settings_.remoteConfigFile;
    result.error = "the remote configuration file \"" + settings_.remoteConfigFile +
                   "\" is not a plain file name in the data folder";
    return result;
  }
  const fs::path path = fs::path(engine::Application::persistentDataPath()) / settings_.remoteConfigFile;
  result.origin = path.string();
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    result.missing = true;
    return result;
  }
  if (fs::file_size(path, ec) > MAX_CONTENT_BYTES) {
    result.error = "the file is larger than " + std::to_string(MAX_CONTENT_BYTES) + " bytes";
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The input stream is tested, not text: an empty file sets the fail bit on text only, then goes
  // on to CheckContent, which reports that it is not JSON.
  if (!in) {
    result.error = "the file cannot be read";
    return result;
  }
  result.ok = true;
  result.content = text.str();
  return Checked(std::move(result));
}

void RemoteConfigSource::StartFetch() {
  const std::string url = settings_.remoteConfigUrl;
  if (!engine::UrlOpener::IsAllowed(url)) {
    // Refusals are stored as finished results, so Take delivers them like any other answer.
    finished_ = Result{false, false, {}, "only http and https addresses are fetched", url};
    return;
  }
#ifdef FLIPRIDE_HAVE_CURL
  // Once, on the main thread, before any worker uses the client.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!initialised) {
    finished_ = Result{false, false, {}, "the HTTP client could not start", url};
    return;
  }
  // Seconds become whole milliseconds: the default 5.0 gives 5000.
  const long timeoutMs = static_cast<long>(settings_.remoteFetchTimeout * 1000.0f);
  // A cancelled source stays cancelled, so after a Reset the old one would stop the new fetch at
  // once.
  cancel_ = engine::CancellationTokenSource();
  fetch_ = engine::Tasks::Run(
      [url, timeoutMs](const engine::CancellationToken& token) { return Checked(Fetch(url, timeoutMs, token)); },
      cancel_.Token());
#else
  finished_ = Result{false, false, {}, "this build has no HTTP client (libcurl)", url};
#endif
}

// Blocks the caller until the worker has ended, so no earlier fetch is still running when this
// returns.
void RemoteConfigSource::Reset() {
  cancel_.Cancel();
  if (fetch_.valid()) fetch_.Wait();
  fetch_ = {};
  finished_.reset();
}

void RemoteConfigSource::Start() {
  if (busy()) return;
  // A new read supersedes an answer nobody took (its poll may have been
  // dropped with the frame loop that ran it).
  finished_.reset();
  if (settings_.remoteConfigUrl.empty()) {
    finished_ = ReadFile();
  } else {
    StartFetch();
  }
}

std::optional<RemoteConfigSource::Result> RemoteConfigSource::Take() {
  if (fetch_.valid() && fetch_.IsCompleted()) {
    Result result;
    result.origin = settings_.remoteConfigUrl;
    if (fetch_.IsCompletedSuccessfully()) {
      // Replaces the whole result, origin included; the address set above serves the cancelled and
      // failed cases.
      result = fetch_.Result();
    } else {
      result.error = fetch_.IsCanceled() ? "the fetch was cancelled" : "the fetch failed";
    }
    fetch_ = {};
    finished_ = std::move(result);
  }
  std::optional<Result> out = std::move(finished_);
  // Moving from an optional leaves it engaged, so without this the next Take would hand out an
  // emptied result.
  finished_.reset();
  return out;
}

}  // namespace flipride
