#pragma once
// Keeps the log off standard error while it lives: tests that provoke
// warnings read them through a LogCapture instead.
#include "platform/log.h"

class QuietLog {
 public:
  QuietLog() { Log::SetEchoToStderr(false); }
  ~QuietLog() { Log::SetEchoToStderr(true); }
  QuietLog(const QuietLog&) = delete;
  QuietLog& operator=(const QuietLog&) = delete;
};
