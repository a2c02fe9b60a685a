#pragma once
// RenderCoinTransaction: one line of the coin history: what the coins were
// for, the amount (red for 0 and less, green above), the balance after it and
// when it happened in local time.
#include "platform/component.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class Text;
namespace Models {
class CoinTransaction;
}

class RenderCoinTransaction : public Component {
 public:
  static constexpr const char* kDateFormat = "hh:mm tt MMM dd";

  Ptr<Models::CoinTransaction> coinTransaction;
  Ref<Text> coinTypeName, coinAmountRedText, coinAmountGreenText, newBalanceText, coinDateText;

  void Render();
  void Destroy() { GetView().Destroy(); }
};
