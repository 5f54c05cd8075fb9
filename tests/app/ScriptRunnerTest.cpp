/*
 * Runs small scripts through ScriptRunner against a fake host and checks the exit code, the
 * printed text and the error text. RunScript feeds a script from a string and hands back all
 * three; tests that need a special input or output stream call the runner directly. FakeHost holds
 * the state a script can change, such as widgets, axes, the autoplay flag and a frame count, so a
 * test can look at it after the run. Code 0 means the script reached its end or its quit, 2 that
 * it was stopped.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

// A host over a bare scene: a menu with a button that shows a panel after
// one frame, an input and a list.
class FakeHost : public ScriptHost {
 public:
  FakeHost() {
    UiModel& ui = f.ui();
    ui.Add("menu", WidgetKind::Panel);
    // The click only notes the wish; the panel appears at the next RunFrame, so a script has to
    // wait for it. The lambda keeps this host's address, so a host must not be copied or moved
    // once built.
    ui.Add("play", WidgetKind::Button, "menu").onClick = [this] { pendingShow = true; };
    ui.Add("result", WidgetKind::Panel).shown = false;
    ui.Add("name", WidgetKind::InputField, "menu");
    auto& list = ui.Add("list", WidgetKind::DropDown, "menu");
    list.options = {"zero", "one", "two"};
    // The doubled and trailing spaces come back in the expected output, which shows that print
    // does not trim.
    ui.Add("label", WidgetKind::Label, "menu").text = "Total: 0  for  ";
    ui.Add("off", WidgetKind::Button, "menu").interactive = false;
    ui.Add("level", WidgetKind::Slider, "menu").sliderMax = 10.0f;
  }
  Scene& scene() override { return f.scene(); }
  void RunFrame(bool) override {
    ++frames;
    // The panel is shown before the fixture runs its frame. Nothing clears pendingShow, so later
    // frames show it again.
    if (pendingShow) f.ui().Get("result").shown = true;
    f.Frames(1);
  }
  void SetAutoplay(bool on) override { autoplay = on; }
  bool quitRequested() const override { return false; }

  test::SceneFixture f;
  bool pendingShow = false;
  bool autoplay = false;
  int frames = 0;
};

struct ScriptRun {
  int code;
  std::string out, err;
};

ScriptRun RunScript(FakeHost& host, const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ScriptRunner runner(host, out, err);
  int code = runner.Run(in, "test.script");
  return {code, out.str(), err.str()};
}

// The result panel is printed on both sides of click and until-shown: hidden before, shown after a
// frame has acted on the click. The last line names a widget this host lacks, so code 0 and the
// exact output also prove that quit ended the run.
TEST(ScriptRunner, RunsAGoodScript) {
  FakeHost host;
  ScriptRun r = RunScript(host,
                          "# a comment\n"
                          "print label\n"
                          "type name Harbour Herons\n"
                          "choose list 2\n"
                          "print name\n"
                          "print list\n"
                          "print result\n"
                          "click play\n"
                          "until-shown result 1\n"
                          "print result\n"
                          "key down Down\n"
                          "axis LeftBat 1\n"
                          "autoplay on\n"
                          "frames 3\n"
                          "quit\n"
                          "print nothing-after-quit\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "label=Total: 0  for  \nname=Harbour Herons\nlist=two\nresult=hidden\nresult=shown\n");
  EXPECT_TRUE(host.autoplay);
  EXPECT_EQ(host.f.scene().input().Axis("LeftBat"), 1.0f);
}

// Limits are tried one step beyond: 5184000 frames are 86400 seconds at 60 a second, so 5184001 is
// refused. 2147483648 is one more than a 32-bit int holds; a list answers it with its option
// count, a slider with "out of range". 9223372036854775808 no longer fits a signed 64-bit number
// and is refused as a bad index.
TEST(ScriptRunner, BadLinesStopWithTheirNumberAndMessage) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump play", "unknown command 'jump'"},
      {"click nowhere", "no widget 'nowhere'"},
      {"click off", "cannot click 'off': it is not interactive"},
      {"frames many", "bad frame count 'many' (0 to 5184000, a day)"},
      {"choose list 7", "index 7 is outside the 3 options of 'list'"},
      {"choose label 1", "'label' is not a list or a slider"},
      {"axis LeftBat 2", "bad axis value '2' (from -1 to 1)"},
      {"key sideways Down", "usage: key down|up NAME"},
      // A misspelt key or axis would otherwise run on doing nothing.
      {"key down Dwon", "no key named 'Dwon' (keys: Down, Escape, C, LeftAlt, RightAlt, F3, Mute)"},
      {"key up escape", "no key named 'escape' (keys: Down, Escape, C, LeftAlt, RightAlt, F3, Mute)"},
      {"axis LeftBatt 1", "no axis named 'LeftBatt' (axes: LeftBat, RightBat)"},
      {"until-shown result 0.1", "'result' was not shown within 0.1 s"},
      {"print", "usage: print ID"},
      {"seconds 1e300", "bad seconds '1e300' (0 to 86400)"},
      {"seconds -1", "bad seconds '-1' (0 to 86400)"},
      // Waits and indexes past what a line can mean stop the run instead
      // of running for years or wrapping round.
      {"frames 5184001", "bad frame count '5184001' (0 to 5184000, a day)"},
      {"frames 99999999999999999999", "bad frame count '99999999999999999999' (0 to 5184000, a day)"},
      {"choose level 2147483648", "index 2147483648 is out of range"},
      {"choose level -2147483649", "index -2147483649 is out of range"},
      {"choose list 2147483648", "index 2147483648 is outside the 3 options of 'list'"},
      {"choose list 9223372036854775808", "bad index '9223372036854775808'"},
  };
  for (const Case& c : cases) {
    FakeHost host;
    // The bad line stands between two prints. The first shows that the run had started, and the
    // last would add a second label if the run went on.
    ScriptRun r = RunScript(host, std::string("print label\n") + c.line + "\nprint label\n");
    EXPECT_EQ(r.code, 2) << c.line;
    EXPECT_EQ(r.err, std::string("test.script:2: ") + c.message + "\n  " + c.line + "\n") << c.line;
    EXPECT_EQ(r.out, "label=Total: 0  for  \n") << "nothing after the bad line runs: " << c.line;
  }
}

/// An endless source repeating `pattern` (a device such as /dev/zero, or a
/// huge file), counting what was read from it.
class Endless : public std::streambuf {
 public:
  // Only whole patterns go in, so the jump from the chunk's end back to its start is seamless: the
  // 7 bytes of a comment line are repeated 586 times, to 4102 bytes. The pattern must not be
  // empty, or the loop would not end.
  explicit Endless(std::string pattern) {
    while (chunk_.size() < 4096) chunk_ += pattern;
  }
  std::size_t bytesRead = 0;

 protected:
  // Hands out the same chunk again whenever the reader has used it up and never returns end of
  // file, so only the reader's own limit can end a run.
  int_type underflow() override {
    bytesRead += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::string chunk_;
};

TEST(ScriptRunner, AnEndlessOrHugeScriptStopsAfterABoundedRead) {
  struct Case {
    const char* what;
    std::string pattern;
    // A comment line here has 7 bytes, so 2396745 of them make 16777215, one byte short of the
    // limit; the next line crosses it.
    std::string error;
    // The slack of 8192 bytes covers reading by chunks. The 65537th zero byte needs a 17th chunk
    // of 4096, which makes 69632 bytes read, below the 73728 allowed.
    std::size_t mostRead;
  } cases[] = {
      {"one endless line of zero bytes", std::string(1, '\0'), "test.script:1: the line is longer than 65536 bytes\n",
       ScriptRunner::kMaxLineBytes + 8192},
      {"endless comment lines", "# more\n", "test.script:2396746: the script is longer than 16777216 bytes\n",
       ScriptRunner::kMaxScriptBytes + 8192},
  };
  for (const Case& c : cases) {
    FakeHost host;
    Endless source(c.pattern);
    std::istream in(&source);
    std::ostringstream out, err;
    EXPECT_EQ(ScriptRunner(host, out, err).Run(in, "test.script"), 2) << c.what;
    EXPECT_EQ(err.str(), c.error) << c.what;
    EXPECT_LE(source.bytesRead, c.mostRead) << c.what;
  }
}

TEST(ScriptRunner, ALineAtTheLengthLimitRunsAndOneByteMoreIsRefused) {
  // The # and 65535 letters make exactly 65536 bytes; the newline is not counted. Being a comment,
  // the line does nothing when it is accepted.
  const std::string longest = "#" + std::string(ScriptRunner::kMaxLineBytes - 1, 'x');
  FakeHost host;
  ScriptRun ok = RunScript(host, longest + "\nprint label\n");
  EXPECT_EQ(ok.code, 0) << ok.err;
  EXPECT_EQ(ok.out, "label=Total: 0  for  \n");
  ScriptRun refused = RunScript(host, longest + "x\nprint label\n");
  EXPECT_EQ(refused.code, 2);
  // Unlike the other errors, this one does not repeat the line itself.
  EXPECT_EQ(refused.err, "test.script:1: the line is longer than 65536 bytes\n");
  EXPECT_EQ(refused.out, "");
}

TEST(ScriptRunner, OutputThatCannotBeWrittenStopsTheRun) {
  FakeHost host;
  std::istringstream in("print label\nframes 1\n");
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);  // as a stream over a full disk ends up
  EXPECT_EQ(ScriptRunner(host, out, err).Run(in, "test.script"), 2);
  EXPECT_EQ(err.str(), "test.script:1: cannot write the output\n  print label\n");
  EXPECT_EQ(host.frames, 0) << "nothing after the failed print runs";
}

TEST(ScriptRunner, AScriptSavedWithAByteOrderMarkRunsFromItsFirstLine) {
  FakeHost host;
  // A hex escape takes in every hex digit that follows. The p of print ends it, but a script
  // starting with click would need its literal split after the mark.
  ScriptRun r = RunScript(host, "\xEF\xBB\xBFprint label\n");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "label=Total: 0  for  \n");
}

TEST(ScriptRunner, HiddenControlsCannotBeUsed) {
  FakeHost host;
  // Only the parent is hidden and the button's own flag stays as it was, so the refusal must come
  // from the widget above it.
  host.f.ui().Get("menu").shown = false;
  ScriptRun r = RunScript(host, "click play\n");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot click 'play': it is hidden"), std::string::npos);
}

}  // namespace
}  // namespace fc
