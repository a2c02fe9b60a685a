#pragma once
// Every model class by name. The models refer to each other in cycles (a
// Wrestler holds its upcoming ShowEntry, a ShowCard its Matches, a MatchEntry
// its Wrestler), so their headers name each other through this list and hold
// one another by Ptr / Array.
namespace Models {
class BaseModel;
class DateTime;
// wrestler.h
class Wrestler;
class WrestlerStats;
class WrestlerType;
class WrestlerAvatar;
class AvatarHead;
class AvatarBody;
class UserWrestler;
class WrestlerOffer;
class WrestlerSeasonStats;
class ChampionshipHistory;
// user.h
class User;
class UserSeasonStats;
// card.h
class MoveCard;
class MoveCardType;
class MoveCardWrestlerType;
class UserMoveCard;
class WrestlerMoveCard;
// gear.h
class Gear;
class GearPack;
class GearPackGear;
class UserGear;
// coin.h
class CoinTransaction;
class CoinTransactionType;
// show.h
class Show;
class ShowCard;
class ShowEntry;
class MatchResult;
// news.h
class NewsItem;
// promo.h
class Promo;
// match.h
class MatchReplay;
class Match;
class MatchEntry;
class MatchType;
class ShowMatchType;
class MatchScriptItem;
// match_steps.h
class MatchScriptMove;
class MatchScriptPin;
class MatchScriptEscape;
class MatchScriptElimination;
}  // namespace Models
