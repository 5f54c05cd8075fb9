#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "online/LoopbackFeeds.h"
#include "platform/net/CurlHttp.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// A certificate for 127.0.0.1 that signs itself: what an impostor on the
/// path would present. No authority vouches for it.
struct SelfSigned {
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST(CurlHttpTls, AServerWhoseCertificateNobodyVouchesForIsRefused) {
  SelfSigned id;
  httplib::SSLServer server(id.cert, id.key);
  ASSERT_TRUE(server.is_valid());
  server.Get("/teams.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"Team1": "Impostors"})", "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });
  for (int i = 0; i < 5000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  test::CapturingLog log;
  CurlHttp http(&log, test::LoopbackFeeds::Limits());
  auto r = http.Get("https://127.0.0.1:" + std::to_string(port) + "/teams.json");
  for (int i = 0; i < 5000 && http.inFlight() > 0; ++i) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  server.stop();
  serving.join();

  ASSERT_TRUE(r->done);
  EXPECT_TRUE(r->networkError);
  EXPECT_TRUE(r->body.empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("certificate"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace fc
