#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace fc::test {

/// Runs `body` in a child process that sees a real disk of `bytes` (a
/// tmpfs mounted in a mount namespace of its own, so nothing outside the
/// child ever sees it, and it vanishes with the child). `body` gets the
/// mounted folder and returns "" when all went well, else what went wrong.
///
/// The answer is `body`'s, or, when no such disk can be made here (no root
/// and no user namespaces), "skip: " and the reason.
std::string OnSmallDisk(std::size_t bytes, const std::function<std::string(const std::string& folder)>& body);

/// Fills the free room of the file system holding `folder` with a file
/// named `name` there, leaving about `leave` bytes; false when it cannot.
bool FillDisk(const std::string& folder, const std::string& name, std::size_t leave);

}  // namespace fc::test
