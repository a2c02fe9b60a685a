#pragma once
// What both kinds of news row write alike: the title and the description,
// and whether the item carries the flag of news for everybody.
#include "platform/ref.h"
#include "platform/text.h"
#include "models/news.h"

// Only 1 marks news for everybody; any other value is the player's own.
inline bool IsGlobalNews(const Models::NewsItem& item) { return item.isGlobal == 1; }

inline void ShowNewsTexts(const Models::NewsItem& item, const Ref<Text>& title, const Ref<Text>& description) {
  if (title) title->SetText(item.title);
  if (description) description->SetText(item.description);
}
