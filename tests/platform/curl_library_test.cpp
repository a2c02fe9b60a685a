#include "platform/curl_library.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/curl_api.h"

// A load started in the background and callers asking at the same time all
// get the one table, whole: the client's first request may come from the
// main thread while the loading thread is still at work.
TEST(CurlLibrary, EveryCallerGetsTheSameWholeTableWhileALoadIsUnderWay) {
  CurlLibrary::LoadInBackground();
  CurlLibrary::LoadInBackground();  // a second start does nothing
  std::vector<const CurlApi*> seen(8, nullptr);
  std::vector<std::thread> callers;
  for (auto& slot : seen) callers.emplace_back([&slot] { slot = CurlLibrary::Get(); });
  for (auto& t : callers) t.join();
  std::string error;
  const CurlApi* curl = CurlLibrary::Get(&error);
  ASSERT_NE(curl, nullptr) << error;
  for (const CurlApi* p : seen) EXPECT_EQ(p, curl);
#define RINGVALE_CURL_FILLED(name) EXPECT_NE(curl->name, nullptr) << #name;
  RINGVALE_CURL_FUNCTIONS(RINGVALE_CURL_FILLED)
#undef RINGVALE_CURL_FILLED
  // And the functions are the library's: an address reads back as given.
  CURLU* url = curl->url();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(curl->url_set(url, CURLUPART_URL, "https://example.test:8443/x", 0), CURLUE_OK);
  char* host = nullptr;
  ASSERT_EQ(curl->url_get(url, CURLUPART_HOST, &host, 0), CURLUE_OK);
  EXPECT_STREQ(host, "example.test");
  curl->free(host);
  curl->url_cleanup(url);
}
