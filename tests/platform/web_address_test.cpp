#include <gtest/gtest.h>

#include "platform/web_address.h"

TEST(WebAddress, TheLoggedAddressHoldsNoPartOfTheUserInfo) {
  struct Case {
    const char* typed;
    const char* logged;
  };
  const Case cases[] = {
      {"http://alice:hunter%40two@127.0.0.1:8765", "http://127.0.0.1:8765/"},
      {"https://alice:hunter@ring.example/game", "https://ring.example/game"},
      {"https://alice@ring.example", "https://ring.example/"},
      {"https://:hunter;two@ring.example", "https://ring.example/"},
      {"https://ring.example:8443/a/", "https://ring.example:8443/a/"},
      // An '@' left unescaped in the password: the parser cannot tell where
      // the user-info ends, so nothing of the address is shown.
      {"http://alice:hunter@two@127.0.0.1:8765", "(an address that is not a valid URL)"},
      {"not a url at all", "(an address that is not a valid URL)"},
  };
  for (const Case& c : cases) {
    std::string logged = WebAddressForLog(c.typed);
    EXPECT_EQ(logged, c.logged) << c.typed;
    for (const char* secret : {"alice", "hunter", "two"})
      EXPECT_EQ(logged.find(secret), std::string::npos) << c.typed << " shows " << secret;
  }
}

TEST(WebAddress, SchemeAndHostAsTheSenderReadsThem) {
  std::string scheme, host;
  ASSERT_TRUE(ParseWebAddress("HTTP://user:pw@LocalHost:9/x", scheme, host));
  EXPECT_EQ(scheme, "http");
  EXPECT_EQ(host, "LocalHost");
  ASSERT_TRUE(ParseWebAddress("https://[::1]:8443", scheme, host));
  EXPECT_EQ(host, "[::1]");
  EXPECT_FALSE(ParseWebAddress("://nothing", scheme, host));
}
