/*
 * Builds a JSON object's text in two stages. The adding methods write each value into the shared
 * values_ and note its place in members_, except ItemsArray, which keeps only a view of the
 * caller's text. Done and DoneAround then call Write, which puts the members out in name order,
 * joining prepared keys to the noted values. The sorted order and the keys outlast a writing, so
 * giving the same names again in the same order skips the sort.
 */
#include "engine/JsonObjectText.h"

#include <algorithm>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/AppendDecimal.h"

namespace fc {

void JsonObjectText::AppendString(std::string& out, const std::string& value) {
  // Past ASCII, the library checks the UTF-8 as it writes: leave such a
  // text to it, so that it is written (or refused) exactly as before.
  if (std::any_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    out += nlohmann::json(value).dump();
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += "\\u00";
          out += kHex[(c >> 4) & 0xf];
          out += kHex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

JsonObjectText::Member& JsonObjectText::Add(const char* name) {
  // The value will begin at the present end of values_; its size stays 0 until the caller has
  // written it. The returned reference holds only until the next Add, since members_ may move as
  // it grows.
  members_.push_back({name, values_.size(), 0, {}, false});
  return members_.back();
}

void JsonObjectText::Int(const char* name, long long value) {
  Member& m = Add(name);
  AppendDecimal(values_, value);
  m.size = values_.size() - m.at;
}

void JsonObjectText::Bool(const char* name, bool value) {
  Member& m = Add(name);
  values_ += value ? "true" : "false";
  m.size = values_.size() - m.at;
}

void JsonObjectText::Text(const char* name, const std::string& value) {
  Member& m = Add(name);
  AppendString(values_, value);
  m.size = values_.size() - m.at;
}

void JsonObjectText::Texts(const char* name, const std::string* values, std::size_t count) {
  Member& m = Add(name);
  values_ += '[';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) values_ += ',';
    AppendString(values_, values[i]);
  }
  values_ += ']';
  m.size = values_.size() - m.at;
}

// With count 2, the values 1, 4, 2, 8 become [[1,4],[2,8]].
void JsonObjectText::IntPairs(const char* name, const int* values, std::size_t count) {
  Member& m = Add(name);
  values_ += '[';
  for (std::size_t i = 0; i < count; ++i) {
    values_ += i > 0 ? ",[" : "[";
    AppendDecimal(values_, values[2 * i]);
    values_ += ',';
    AppendDecimal(values_, values[2 * i + 1]);
    values_ += ']';
  }
  values_ += ']';
  m.size = values_.size() - m.at;
}

void JsonObjectText::ItemsArray(const char* name, std::string_view items) {
  Member& m = Add(name);
  m.items = items;
  m.isItems = true;
}

void JsonObjectText::Write(std::string& out, std::string* after) {
  // The library keeps an object's members sorted by name (byte order).
  const bool same = lastNames_.size() == members_.size() &&
                    std::equal(members_.begin(), members_.end(), lastNames_.begin(),
                               [](const Member& m, const char* name) { return m.name == name; });
  // The names are compared by address, not by letters: equal text at another address only costs a
  // new sort, but a buffer refilled with a different name would keep the old order and key.
  if (!same) {
    lastNames_.clear();
    for (const Member& m : members_) lastNames_.push_back(m.name);
    order_.resize(members_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
    std::sort(order_.begin(), order_.end(),
              [this](std::size_t a, std::size_t b) { return std::strcmp(members_[a].name, members_[b].name) < 0; });
    // Each member's name as it is written, after the comma before it
    // (names are the program's own: nothing to escape).
    keys_.clear();
    keyEnds_.clear();
    for (const std::size_t i : order_) {
      // For "format" and "score" keys_ becomes "format":,"score": with ends at 9 and 18, so each
      // slice brings its own comma.
      keys_ += keys_.empty() ? "\"" : ",\"";
      keys_ += members_[i].name;
      keys_ += "\":";
      keyEnds_.push_back(keys_.size());
    }
  }
  std::size_t size = out.size() + keys_.size() + values_.size() + 2;
  // The 2 covers the brackets of an items array; for other members it is merely spare room.
  for (const Member& m : members_) size += m.items.size() + 2;
  out.reserve(size);
  std::string* to = &out;
  *to += '{';
  std::size_t keyAt = 0;
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const Member& m = members_[order_[k]];
    to->append(keys_, keyAt, keyEnds_[k] - keyAt);
    keyAt = keyEnds_[k];
    if (m.isItems) {
      *to += '[';
      *to += m.items;
      // From here the closing bracket, the later members and the final brace all go to the second
      // text. With a null after, everything stays in out.
      if (after != nullptr) to = after;
      *to += ']';
    } else {
      to->append(values_, m.at, m.size);
    }
  }
  *to += '}';
  // Only the members and values go; lastNames_, order_, keys_ and keyEnds_ stay for the next
  // writing.
  members_.clear();
  values_.clear();
}

std::string JsonObjectText::Done() {
  std::string out;
  Write(out, nullptr);
  return out;
}

void JsonObjectText::DoneAround(std::string& before, std::string& after) {
  // Write appends to what it is given, so both texts must be emptied first; clearing usually keeps
  // their storage for reuse.
  before.clear();
  after.clear();
  Write(before, &after);
}

}  // namespace fc
