#pragma once
// The world's tables. The schema only ever moves forward: migration N turns version N-1
// into version N (PRAGMA user_version), each in its own transaction. A new version adds a
// migration at the end; published migrations are never edited.
#include <string>
#include <vector>

namespace GameServer {

class Db;

const std::vector<std::string>& Migrations();
// Brings the database up to the newest version; throws DbError when the file is newer
// than this server knows.
void MigrateSchema(Db& db);
int LatestSchemaVersion();

}  // namespace GameServer
