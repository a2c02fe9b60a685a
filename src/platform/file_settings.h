#pragma once
// Settings kept in one file, written out whole after every change: a temp
// file of its own beside it, flushed to disk, then renamed over it, so a
// crash leaves either the old file or the new one, never half of one. The
// file is mode 0600 in a 0700 folder, because it holds the player's token. A
// file that cannot be read or parsed is renamed aside with a warning and the
// store starts empty; nothing in it is silently lost.
//
// Two copies of the client may share one settings file. Every change is a
// read-modify-write under an exclusive lock on "<file>.lock": the file is
// read again, this store's changes are put on top, and the result is written
// and taken as the values held in memory. So neither copy ever loses a key
// the other wrote, and a value this store set is never undone by the other's
// older copy of the map.
//
// Each server gets a file of its own (ForServer), so the token and the news
// counters of one server are never overwritten by another's.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/memory_settings.h"

class FileSettings : public MemorySettings {
 public:
  // Loads `file` if it exists. Its folder is created on the first save.
  explicit FileSettings(std::filesystem::path file);

  // The store of the server at `serverAddress` in the config folder; an empty
  // address is the local world.
  static std::shared_ptr<FileSettings> ForServer(std::string_view serverAddress);
  // The file name used for a server. Derived from the address but never
  // chosen by it: only letters, digits, '-' and '.' of the host part survive,
  // and a hash of the whole address keeps distinct addresses apart.
  static std::string FileNameFor(std::string_view serverAddress);

  const std::filesystem::path& File() const { return file_; }
  // Whether the last write failed (it was logged; the values stay in memory).
  bool SaveFailed() const { return saveFailed_; }

  // The text form of a map, and its reverse (false on anything malformed).
  static std::string Serialize(const Map& values);
  static bool Parse(std::string_view text, Map& values, std::string& error);

  void SetString(std::string_view key, std::string_view value) override;
  void SetInt(std::string_view key, int32_t value) override;
  void DeleteKey(std::string_view key) override;

 private:
  enum class Read { Missing, Loaded, SetAside };
  void Load();
  // Reads the file into `values` (the caller holds the lock). A damaged file
  // is set aside and `values` left as it was.
  Read ReadFile(Map& values);
  void SetAside(const std::string& reason);
  // Puts one change (nullopt: the key deleted) through the locked
  // read-modify-write.
  void Update(std::string_view key, std::optional<Value> value);
  bool Save(const Map& values, std::string& error);
  void RemoveStaleTempFiles() const;

  std::filesystem::path file_;
  // Changes not yet on disk because a write failed; the next write puts
  // them on top of the file again.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool saveFailed_ = false;
};
