#pragma once
// API.Wrestler is large, so its calls live in three files: the roster (listing, offers,
// hiring, naming, retiring, firing), trainers and training, and promos.
namespace GameServer {

class Router;

void AddRosterCalls(Router& router);
void AddTrainerCalls(Router& router);
void AddPromoCalls(Router& router);

}  // namespace GameServer
