#include "platform/curl_library.h"

#include <dlfcn.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/curl_api.h"

namespace {
// libcurl's binary interface has kept this name since 2006.
constexpr const char* kCurlLibrary = "libcurl.so.4";

struct Loader {
  enum class State { Idle, Loading, Done };
  std::mutex mutex;
  std::condition_variable done;
  State state = State::Idle;
  CurlApi api;
  bool ok = false;
  std::string error;
  std::once_flag init;
  bool initialised = false;
};

// Never destroyed, like the library it opens: the web client, itself a static,
// still calls libcurl while the program's statics are being destroyed.
Loader& TheLoader() {
  static Loader* loader = new Loader;
  return *loader;
}

// Opens the library and fills in `api`; the reason on failure. The library
// stays open for the rest of the run. Initialising it is left to the first
// caller of Get: it starts the TLS library, which must not be under way on a
// loading thread while the program exits.
bool Open(CurlApi& api, std::string& error) {
  void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    error = std::string("the web library ") + kCurlLibrary + " could not be opened" + (why ? ": " : "") +
            (why ? why : "");
    return false;
  }
  bool all = true;
#define RINGVALE_CURL_RESOLVE(name)                                                  \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(library, "curl_" #name)); \
  if (!api.name) {                                                                   \
    error = std::string("the web library has no curl_" #name);                      \
    all = false;                                                                     \
  }
  RINGVALE_CURL_FUNCTIONS(RINGVALE_CURL_RESOLVE)
#undef RINGVALE_CURL_RESOLVE
  return all;
}

void LoadNow(Loader& loader) {
  CurlApi api;
  std::string error;
  bool ok = Open(api, error);
  std::lock_guard lock(loader.mutex);
  loader.api = api;
  loader.ok = ok;
  loader.error = std::move(error);
  loader.state = Loader::State::Done;
  loader.done.notify_all();
}
}  // namespace

namespace CurlLibrary {
void LoadInBackground() {
  Loader& loader = TheLoader();
  std::lock_guard lock(loader.mutex);
  if (loader.state != Loader::State::Idle) return;
  loader.state = Loader::State::Loading;
  // Detached: the thread only opens the library and looks its functions up,
  // and a program that ends meanwhile waits for that in the dynamic loader.
  std::thread([&loader] { LoadNow(loader); }).detach();
}

Status Check() {
  Loader& loader = TheLoader();
  std::lock_guard lock(loader.mutex);
  switch (loader.state) {
    case Loader::State::Idle: return Status::NotLoaded;
    case Loader::State::Loading: return Status::Loading;
    case Loader::State::Done: break;
  }
  return loader.ok ? Status::Ready : Status::Failed;
}

const CurlApi* Get(std::string* error) {
  Loader& loader = TheLoader();
  std::unique_lock lock(loader.mutex);
  if (loader.state == Loader::State::Idle) {
    loader.state = Loader::State::Loading;
    lock.unlock();
    LoadNow(loader);
    lock.lock();
  }
  loader.done.wait(lock, [&] { return loader.state == Loader::State::Done; });
  if (loader.ok)
    std::call_once(loader.init, [&] { loader.initialised = loader.api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
  if (!loader.ok || !loader.initialised) {
    if (error) *error = loader.ok ? "the web library could not be initialised" : loader.error;
    return nullptr;
  }
  return &loader.api;
}
}  // namespace CurlLibrary
