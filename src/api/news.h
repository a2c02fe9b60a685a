#pragma once
// News calls: the count of the player's news, the inbox, and the newest item
// to notify about.
#include <cstdint>

#include "api/call.h"
#include "models/fwd.h"

namespace API::News {

// `newsLength` comes from "new_news_length"; without that member it stays 0.
namespace CheckNews {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  int32_t newsLength = 0;
  static constexpr auto Scalars() { return std::tuple{API_SCALAR("new_news_length", newsLength)}; }
};
struct Request : CallRequest<"/api/news/checkNews", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace CheckNews

namespace GetMyNews {
struct Payload : FormPayload<Payload> {};
struct Response : Reply<Response> {
  Array<Models::NewsItem> myNews;
  Array<Models::NewsItem> globalNews;
  static constexpr auto Fields() {
    return std::tuple{API_MODEL_ARRAY("my_news", myNews), API_MODEL_ARRAY("global_news", globalNews)};
  }
};
struct Request : CallRequest<"/api/news/getMyNews", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetMyNews

namespace GetNewsToNotify {
struct Payload : FormPayload<Payload> {
  int32_t last_news_id = 0;
  static constexpr auto Arguments() { return std::tuple{&Payload::last_news_id}; }
  static constexpr auto Form() { return std::tuple{FormField("last_news_id", &Payload::last_news_id)}; }
};
struct Response : Reply<Response> {
  Ptr<Models::NewsItem> newsItem;
  static constexpr auto Fields() { return std::tuple{API_SINGLE_MODEL("news_item", newsItem)}; }
};
struct Request : CallRequest<"/api/news/getNewsToNotify", Payload, Response> {};
namespace Events {
using Success = Event<Ptr<Response>>;
}
}  // namespace GetNewsToNotify

}  // namespace API::News
