#pragma once
// The libcurl functions the web code calls, as pointers filled in from the
// library CurlLibrary opens. The members are the functions' names without
// "curl_": curl.h makes curl_easy_setopt and curl_easy_getinfo macros, which
// a member of the same name would set off.
#include <curl/curl.h>

#define RINGVALE_CURL_FUNCTIONS(X)                                                                    \
  X(global_init) X(easy_init) X(easy_setopt) X(easy_getinfo) X(easy_cleanup) X(easy_strerror) X(free) \
  X(multi_init) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_info_read)       \
  X(multi_cleanup) X(share_init) X(share_setopt) X(share_cleanup) X(slist_append) X(slist_free_all)  \
  X(url) X(url_set) X(url_get) X(url_cleanup)

struct CurlApi {
#define RINGVALE_CURL_SLOT(name) decltype(&::curl_##name) name = nullptr;
  RINGVALE_CURL_FUNCTIONS(RINGVALE_CURL_SLOT)
#undef RINGVALE_CURL_SLOT
};
