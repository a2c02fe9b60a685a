#pragma once
// A handler refuses a call by throwing a Refusal: the call's transaction is rolled back
// and the player gets the status and the message in the reply envelope.
#include <stdexcept>
#include <string>

#include "gameserver/rules.h"

namespace GameServer {

class Refusal : public std::runtime_error {
 public:
  explicit Refusal(std::string message, int status = Rules::kStatusRefused)
      : std::runtime_error(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

}  // namespace GameServer
