#pragma once
// The client's event types. Every event is a multicast callback list (Event<...>)
// carrying a model reference, an array of them, or nothing. Screens declare
// fields of these types named On...; the scene and the openers add listeners.
//
// The models are only named here, so this header stays light: a listener that
// reads a payload includes the model's own header.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/event.h"
#include "platform/ptr.h"
#include "platform/ref.h"

class View;

namespace Models {
class ChampionshipHistory;
class CoinTransaction;
class GearPack;
class Match;
class MatchEntry;
class MatchReplay;
class MatchResult;
class NewsItem;
class Show;
class ShowCard;
class ShowEntry;
class User;
class UserMoveCard;
class UserSeasonStats;
class UserWrestler;
class Wrestler;
class WrestlerMoveCard;
class WrestlerOffer;
class WrestlerSeasonStats;
}  // namespace Models

namespace Events {
// No payload: start hooks, end of an intro, of a match screen, of a replay.
using Event = ::Event<>;
using User = ::Event<Ptr<Models::User>>;
using ChampionshipHistory = ::Event<Array<Models::ChampionshipHistory>>;
using CoinTransactions = ::Event<Array<Models::CoinTransaction>>;
using GearPacks = ::Event<Array<Models::GearPack>>;
using MatchReplay = ::Event<Ptr<Models::MatchReplay>>;
using MatchResults = ::Event<Array<Models::MatchResult>>;
using News = ::Event<Array<Models::NewsItem>>;
using ShowCards = ::Event<Array<Models::ShowCard>>;
using ShowEntry = ::Event<Ptr<Models::ShowEntry>>;
using Shows = ::Event<Array<Models::Show>>;
using UserSeasonStats = ::Event<Array<Models::UserSeasonStats>>;
using UserWrestler = ::Event<Ptr<Models::UserWrestler>>;
using UserWrestlers = ::Event<Array<Models::UserWrestler>>;
using WrestlerOffers = ::Event<Array<Models::WrestlerOffer>>;
using WrestlerSeasonStats = ::Event<Array<Models::WrestlerSeasonStats>>;
using Wrestlers = ::Event<Array<Models::Wrestler>>;

// A list renderer asks for the container of its rows: it raises this with its
// own setter, and the scene's listener calls the setter with the container
// before the raise returns. An unset Ref means "no container".
using ParentSetter = std::function<void(Ref<View>)>;
using RequestParent = ::Event<ParentSetter>;
}  // namespace Events

// Events that screens, rows and their renderers raise about what the player did.
using WrestlerSelectedEvent = Event<Ptr<Models::Wrestler>>;
using OfferSelectedEvent = Event<Ptr<Models::WrestlerOffer>>;
using ClosedProfileEvent = Event<>;
using EnterShowEvent = Event<Ptr<Models::ShowEntry>>;
using WrestlerNamedEvent = Event<std::string>;
using HiredWrestlerEvent = Event<bool>;
using ShowCardSelectedEvent = Event<Ptr<Models::ShowCard>>;
using ShowMatchesEvent = Event<Array<Models::Match>>;
using AllCardSelectedEvent = Event<Ptr<Models::UserMoveCard>>;
using AssignedCardSelectedEvent = Event<Ptr<Models::WrestlerMoveCard>>;
using ManageCardSelectedEvent = Event<Ptr<Models::UserMoveCard>, int32_t>;
using GearPackPreviewEvent = Event<Ptr<Models::GearPack>>;
using GearPackBuyEvent = Event<Ptr<Models::GearPack>>;
using WatchMatchSelectedEvent = Event<Ptr<Models::Match>>;
using SeeWrestlersSelectedEvent = Event<Array<Models::MatchEntry>>;
