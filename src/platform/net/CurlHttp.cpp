#include "platform/net/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <string_view>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <future>
#include <mutex>

#include "engine/Ui.h"
#include "platform/net/PictureDecoder.h"

namespace fc {

namespace {

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const std::string& s, const char* prefix) {
  const std::size_t n = std::char_traits<char>::length(prefix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

/// True when the address's host is under the reserved top-level name
/// ".invalid" (the game's neutral default feed addresses are).
bool NamesReservedHost(const std::string& url) {
  CURLU* u = curl_url();
  if (!u) return false;
  char* host = nullptr;
  bool reserved = false;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host) {
    std::string h = host;
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!h.empty() && h.back() == '.') h.pop_back();
    reserved = h == "invalid" || (h.size() > 8 && h.compare(h.size() - 8, 8, ".invalid") == 0);
  }
  curl_free(host);
  curl_url_cleanup(u);
  return reserved;
}

std::string Bytes(std::size_t n) {
  if (n % (1u << 20) == 0) return std::to_string(n >> 20) + " MiB";
  if (n % (1u << 10) == 0) return std::to_string(n >> 10) + " KiB";
  return std::to_string(n) + " bytes";
}

/// Whether an address reaches this machine or its own network: loopback,
/// link-local, private (IPv4 and IPv6, and IPv4 written as IPv6).
bool InsideAddress(const char* ip) {
  unsigned char a[16] = {};
  if (inet_pton(AF_INET, ip, a) != 1) {
    if (inet_pton(AF_INET6, ip, a) != 1) return false;
    static constexpr unsigned char kMapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    if (std::equal(kMapped, kMapped + 12, a)) {
      std::copy(a + 12, a + 16, a);
    } else {
      static constexpr unsigned char kLoopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
      return std::equal(kLoopback, kLoopback + 16, a) || (a[0] == 0xfe && (a[1] & 0xc0) == 0x80) ||
             (a[0] & 0xfe) == 0xfc;
    }
  }
  return a[0] == 127 || a[0] == 0 || a[0] == 10 || (a[0] == 169 && a[1] == 254) ||
         (a[0] == 172 && (a[1] & 0xf0) == 16) || (a[0] == 192 && a[1] == 168);
}

bool LoopbackAddress(const char* ip) {
  return std::string_view(ip).rfind("127.", 0) == 0 || std::string_view(ip) == "::1" ||
         std::string_view(ip).rfind("::ffff:127.", 0) == 0;
}

struct Decoded {
  std::shared_ptr<Image> image;
  std::string error;
};

}  // namespace

struct CurlHttp::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::string refused;          ///< set when the request was refused before sending
  std::string origin;           ///< the address the first request went to
  std::string redirectRefused;  ///< set when a redirect was refused

  /// Before each request, the first and every redirect: a feed on another
  /// host must not lead into this machine or its network (a feed option
  /// that names such an address itself, as the sample server's does, is
  /// the player's own choice and stays allowed).
  static int BeforeRequest(void* user, char* ip, char*, int, int) {
    auto* t = static_cast<Transfer*>(user);
    if (t->origin.empty()) {
      t->origin = ip;
      return CURL_PREREQFUNC_OK;
    }
    if (LoopbackAddress(t->origin.c_str()) || t->origin == ip || !InsideAddress(ip)) return CURL_PREREQFUNC_OK;
    t->redirectRefused = std::string("a redirect from ") + t->origin + " into this machine or its network (" + ip +
                         ") is refused";
    return CURL_PREREQFUNC_ABORT;
  }
  std::future<Decoded> decoding;
  /// Set when the program quits: a decode still running stops at once.
  std::shared_ptr<std::atomic<bool>> abandon = std::make_shared<std::atomic<bool>>(false);

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->body.size() + n > t->cap) {
      t->overCap = true;
      return 0;  // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
  }
};

// The library and its TLS back-end are set up at the first request that
// goes out: a run that fetches nothing (a headless run, feeds under
// .invalid) neither pays for nor keeps their start-up's memory.
CurlHttp::CurlHttp(Log* log, HttpLimits limits) : log_(log), limits_(limits) {}

CurlHttp::~CurlHttp() {
  for (auto& t : transfers_) {
    t->abandon->store(true);
    if (t->easy) curl_multi_remove_handle(Multi(multi_), t->easy);
  }
  transfers_.clear();  // a picture still being decoded gives up at its next read
  if (multi_) curl_multi_cleanup(Multi(multi_));
}

std::shared_ptr<HttpRequest> CurlHttp::Get(const std::string& url, bool wantImage) {
  auto request = std::make_shared<HttpRequest>();
  request->url = url;
  request->wantImage = wantImage;
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->cap = wantImage ? limits_.maxPictureBytes : limits_.maxDocumentBytes;
  std::string error;
  if (!Start(*t, &error)) t->refused = error.empty() ? "the request could not be started" : error;
  transfers_.push_back(std::move(t));
  return request;
}

bool CurlHttp::Start(Transfer& t, std::string* error) {
  const std::string& url = t.request->url;
  if (url.empty()) {
    *error = "no address";
    return false;
  }
  if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
    *error = "only http and https addresses are fetched";
    return false;
  }
  if (NamesReservedHost(url)) {
    // Such names never resolve: answered here, without asking the network
    // (and without a resolver that could hold up the program's exit).
    *error = "the host is under .invalid, which never resolves";
    return false;
  }
  if (!multi_) {
    GlobalInit();
    multi_ = curl_multi_init();
  }
  t.easy = curl_easy_init();
  if (!t.easy || !multi_) return false;
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Leaving with a name lookup still running does not wait for it.
  curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
  // Only the web: the first address and every redirect.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits_.maxRedirects);
  curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &Transfer::BeforeRequest);
  curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
  // A body announced as too large fails before it is read; one that grows
  // too large while it arrives fails in Write. Compressed bodies are
  // counted as they unpack.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.cap));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_USERAGENT, "flipper-cricket/0.1");
  if (t.request->wantImage) {
    t.headers = curl_slist_append(nullptr, "Accept: image/png, image/jpeg");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
  }
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) return false;
  return true;
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  if (multi_) {  // none when every request so far was refused before the network
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(Multi(multi_), &left)) {
      if (m->msg != CURLMSG_DONE) continue;
      Transfer* t = nullptr;
      curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
      if (t) Transferred(*t, m->data.result);
    }
  }
  // Completed requests leave the list; the routines waiting on them resume
  // later in this frame.
  std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& t) { return Advance(*t); });
}

void CurlHttp::Transferred(Transfer& t, int code) {
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  t.request->status = status;
  curl_multi_remove_handle(Multi(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  t.easy = nullptr;
  const auto result = static_cast<CURLcode>(code);
  if (result != CURLE_OK) {
    std::string reason;
    if (!t.redirectRefused.empty()) {
      reason = t.redirectRefused;
    } else if (t.overCap || result == CURLE_FILESIZE_EXCEEDED) {
      reason = "the answer is larger than the " + Bytes(t.cap) + " allowed";
    } else if (t.errorBuffer[0]) {
      reason = t.errorBuffer;
    } else {
      reason = curl_easy_strerror(result);
    }
    Fail(t, reason, /*network=*/true);
    return;
  }
  if (!t.request->wantImage) {
    t.request->body = std::move(t.body);
    t.request->done = true;
    return;
  }
  const PictureDecoder decoder(limits_.maxPictureSide, limits_.keepPixels);
  t.decoding = std::async(std::launch::async, [decoder, bytes = std::move(t.body), abandon = t.abandon] {
    Decoded d;
    d.image = decoder.Decode(bytes, &d.error, abandon.get());
    return d;
  });
}

bool CurlHttp::Advance(Transfer& t) {
  if (t.request->done) return true;
  if (!t.refused.empty()) {
    Fail(t, t.refused, /*network=*/true);
    return true;
  }
  if (!t.decoding.valid() || t.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  Decoded d = t.decoding.get();
  if (d.image) {
    t.request->image = std::move(d.image);
    t.request->done = true;
  } else {
    Fail(t, d.error, /*network=*/false);
  }
  return true;
}

void CurlHttp::Fail(Transfer& t, const std::string& reason, bool network) {
  t.request->networkError = network;
  t.request->error = reason;
  t.request->done = true;
  if (log_) log_->Write("HTTP GET " + t.request->url + ": " + reason);  // the log masks its password
}

}  // namespace fc
