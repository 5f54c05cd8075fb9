#pragma once

#include <string>

#include "engine/Services.h"

#ifndef FC_DATA_DIR
#define FC_DATA_DIR "data"
#endif

namespace fc::fuzz {

/// A device log that keeps nothing: a fuzz target runs millions of inputs.
class NullLog : public Log {
 public:
 protected:
  void Put(const std::string&) override {}
};

}  // namespace fc::fuzz
