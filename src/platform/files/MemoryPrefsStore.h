#pragma once

#include <unordered_map>
#include <string>
#include <variant>

#include "engine/PrefsStore.h"
#include "platform/files/MemoryInningsBook.h"

namespace fc {

/// A store that lives only in memory: for tests and for runs that must not
/// touch the player's saves. `flushCount` tells how often it was flushed.
class MemoryPrefsStore : public PrefsStore {
 public:
  using Value = std::variant<std::int32_t, std::string>;

  std::int32_t GetInt(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
  }
  void SetInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
  std::string GetString(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    const auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
  }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  bool Flush() override {
    ++flushCount;
    return true;
  }

  InningsBook& innings() override { return innings_; }

  const std::unordered_map<std::string, Value>& values() const { return values_; }
  int flushCount = 0;

 private:
  std::unordered_map<std::string, Value> values_;  // read at every ball (the card): hashed, as the file store
  MemoryInningsBook innings_;
};

}  // namespace fc
