#pragma once
// ZoneGuard: pins the device's time zone (TZ) for as long as it lives and puts
// the old one back after. POSIX rules such as "EST5EDT,M3.2.0,M11.1.0" need no
// zone database.
#include <cstdlib>
#include <ctime>
#include <string>

class ZoneGuard {
 public:
  explicit ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    Pin(zone);
  }
  ~ZoneGuard() {
    if (hadOld_)
      ::setenv("TZ", old_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  ZoneGuard(const ZoneGuard&) = delete;
  ZoneGuard& operator=(const ZoneGuard&) = delete;

  // Another zone while the guard lives; the destructor still restores the first one's predecessor.
  void Pin(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};
