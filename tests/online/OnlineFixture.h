#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assembly/ControlBindings.h"
#include "engine/Scene.h"

#include "online/DataLink.h"
#include "online/DataLinkTeamIndex.h"
#include "online/NetFixture.h"
#include "platform/net/PictureDecoder.h"
#include "support/ScreensFixture.h"

namespace fc::test {

/// Every screen widget and a UIManager (ScreensFixture) on a scene whose
/// HTTP back-end is the real one, against the loopback feeds. The back-end
/// logs into the scene's log, so a test sees every line of a failure.
///
///   OnlineFixture f;
///   DataLink& link = f.AddDataLink(f.feeds.teamFeed());
///   f.Settle();
class OnlineFixture {
 public:
  OnlineFixture() {
    EXPECT_TRUE(feeds.started()) << "the loopback feeds did not start";
    screens.Reset(1, &http);
    screens.AddScreens();
  }
  ~OnlineFixture() { screens.Reset(); }  // the scene goes before its back-end

  /// The downloaded-team list on a list widget of its own, starting with
  /// the next frame.
  DataLink& AddDataLink(const std::string& url) {
    Widget& list = screens.W("worldTeamList");
    list.options = {"Select Team"};
    auto& link = screens.scene().CreateObject("WorldTeamList").Attach<DataLink>();
    link.list = &list;
    link.jsonURL = url;
    BindControls({ListRow(list, link, "DataLink.DropdownItemSelected")});
    screens.scene().Settle();
    return link;
  }

  /// The team-index screen: its list, picture and schedule label.
  DataLinkTeamIndex& AddTeamIndex(const std::string& url) {
    Widget& list = screens.W("teamIndexList");
    list.options = {"Select Match"};
    auto& index = screens.scene().CreateObject("TeamIndexList").Attach<DataLinkTeamIndex>();
    index.list = &list;
    index.teamIndex = &screens.W("teamIndex");
    index.schedule = &screens.W("schedule");
    index.jsonURL = url;
    BindControls({ListRow(list, index, "DataLinkTeamIndex.DropdownItemSelected")});
    screens.scene().Settle();
    return index;
  }

  /// Frames until no download is in flight.
  int Settle() {
    return SettleFrames(http, [this] { screens.Frames(1); });
  }
  /// Frames until `done` holds (or 10 s have passed); false if it never did.
  template <class Done>
  bool FramesUntil(Done done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      screens.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  Widget& W(const std::string& id) { return screens.W(id); }
  std::vector<std::string>& log() { return screens.log.lines; }

  /// A sample document of data/feeds (teams.json, index.json) as the game
  /// maps it onto its record.
  template <class Record>
  static Record Sample(const char* name) {
    std::ifstream in(std::string(FC_FEED_DOCUMENTS) + "/" + name);
    const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Record record;
    EXPECT_TRUE(record.Map(body)) << name;
    return record;
  }

  /// A sample picture as the game decodes it.
  static std::vector<std::uint8_t> SamplePixels(int k) {
    std::ifstream in(std::string(FC_FEED_PICTURES) + "/index" + std::to_string(k) + ".png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto image = PictureDecoder(4096).Decode(bytes, &error);
    return image ? image->rgba : std::vector<std::uint8_t>{};
  }

  ScreensFixture screens;
  LoopbackFeeds feeds;
  CurlHttp http{&screens.log, LoopbackFeeds::Limits()};
};

}  // namespace fc::test
