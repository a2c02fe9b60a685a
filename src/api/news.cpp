#include "api/news.h"

#include "api/reply_init.h"
#include "models/news.h"

// Each reply is built here once, where the models are complete types.
namespace API {
template class Reply<News::CheckNews::Response>;
template class Reply<News::GetMyNews::Response>;
template class Reply<News::GetNewsToNotify::Response>;
}  // namespace API
