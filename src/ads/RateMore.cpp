/*
 * Each button handler reads its address from `links` at the press and passes it to Open, which
 * checks for the service.
 */
#include "ads/RateMore.h"

#include "engine/Scene.h"

namespace fc {

void RateMore::Open(const std::string& url) {
  if (Links* l = scene().services().links) l->Open(url);
}

void RateMore::Rate() { Open(links.GamePage()); }
void RateMore::Feedback() { Open(links.FeedbackLink()); }
void RateMore::OpenQuorbit() { Open(links.OtherGamePage()); }
void RateMore::TandrelWebsite() { Open(links.website); }

}  // namespace fc
