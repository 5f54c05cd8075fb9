#include "platform/desktop/LoggedShare.h"

#include "platform/desktop/DefaultProgram.h"

namespace fc {

void LoggedShare::ShareFile(const std::string& path, const std::string& subject, const std::string& text) {
  if (log_) log_->Write("share: " + path + " | " + subject + " | " + text);
  std::string error;
  // A path is never taken for an option of the opener: the game's own
  // files have absolute paths.
  if (opener_ && !path.empty() && path[0] == '/' && !opener_->Open(path, &error) && log_)
    log_->Write("share: " + error);
}

}  // namespace fc
