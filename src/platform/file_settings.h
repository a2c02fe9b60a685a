#pragma once
// Settings kept in one file, written out whole after every change: a temp
// file beside it, flushed to disk, then renamed over it, so a crash leaves
// either the old file or the new one, never half of one. The file is mode
// 0600 in a 0700 folder, because it holds the player's token. A file that
// cannot be read or parsed is renamed aside with a warning and the store
// starts empty; nothing in it is silently lost.
//
// Each server gets a file of its own (ForServer), so the token and the news
// counters of one server are never overwritten by another's.
#include <filesystem>
#include <memory>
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

 protected:
  void Changed() override;

 private:
  void Load();
  void SetAside(const std::string& reason);
  bool Save(std::string& error);

  std::filesystem::path file_;
  bool saveFailed_ = false;
};
