#pragma once
// Builds one model from a JSON fixture the way a reply builds it (populate,
// then Init), keeping the log of the build for the test to read.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "models/build.h"
#include "platform/log.h"

template <class T>
struct Built {
  Ptr<T> model;
  bool ok = false;
  std::shared_ptr<LogCapture> log;
  T* operator->() const { return model.get(); }
  int Errors() const { return static_cast<int>(log->Messages(LogLevel::Error).size()); }
};

template <class T>
Built<T> Build(std::string_view json) {
  Log::SetEchoToStderr(false);
  Built<T> built;
  built.log = std::make_shared<LogCapture>();
  JsonDocument document;
  EXPECT_TRUE(document.Parse(json)) << document.Error() << "\n" << json;
  built.model = MakePtr<T>();
  built.ok = Models::Fill(*built.model, document.Root());
  return built;
}
