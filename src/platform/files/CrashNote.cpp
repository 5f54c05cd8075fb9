#include "platform/files/CrashNote.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace fc {

namespace {

constexpr std::size_t kPathMax = 4096;
constexpr std::size_t kLineMax = 512;

struct FatalSignal {
  int number;
  const char* name;
};
constexpr FatalSignal kFatal[] = {
    {SIGSEGV, "SIGSEGV, a segmentation fault"},
    {SIGBUS, "SIGBUS, a bus error"},
    {SIGFPE, "SIGFPE, an arithmetic fault"},
    {SIGILL, "SIGILL, an illegal instruction"},
    {SIGABRT, "SIGABRT, an abort"},
};

// Everything the handler reads is ready before it runs.
char notePath[kPathMax];
char logPath[kPathMax];
std::array<std::array<char, kLineMax>, CrashNote::kLines> lines{};
std::atomic<unsigned> nextLine{0};
struct sigaction previous[std::size(kFatal)];
bool armed = false;
alignas(16) char alternateStack[64 * 1024];

void Put(int fd, const char* text) {
  std::size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(fd, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<std::size_t>(n);
  }
}

void PutNumber(int fd, long long n, int width = 0) {
  char digits[24];
  int i = 0;
  const bool negative = n < 0;
  unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
  do {
    digits[i++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u > 0 && i < 22);
  while (i < width) digits[i++] = '0';
  if (negative) digits[i++] = '-';
  char out[24];
  for (int k = 0; k < i; ++k) out[k] = digits[i - 1 - k];
  out[i] = '\0';
  Put(fd, out);
}

/// The time as "2026-12-26 01:02:03 UTC", from the clock alone (no locale,
/// no time zone file: neither is safe in a handler).
void PutUtcTime(int fd) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  long long days = now.tv_sec / 86400, secs = now.tv_sec % 86400;
  // Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm).
  days += 719468;
  const long long era = days / 146097, doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  const long long day = doy - (153 * mp + 2) / 5 + 1, month = mp < 10 ? mp + 3 : mp - 9;
  const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  PutNumber(fd, year, 4);
  Put(fd, "-");
  PutNumber(fd, month, 2);
  Put(fd, "-");
  PutNumber(fd, day, 2);
  Put(fd, " ");
  PutNumber(fd, secs / 3600, 2);
  Put(fd, ":");
  PutNumber(fd, secs / 60 % 60, 2);
  Put(fd, ":");
  PutNumber(fd, secs % 60, 2);
  Put(fd, " UTC");
}

void PutSignal(int fd, std::size_t k) {
  Put(fd, "signal ");
  PutNumber(fd, kFatal[k].number);
  Put(fd, " (");
  Put(fd, kFatal[k].name);
  Put(fd, ")");
}

void OnFatalSignal(int number) {
  const int saved = errno;
  std::size_t k = 0;
  while (k + 1 < std::size(kFatal) && kFatal[k].number != number) ++k;
  const int note = open(notePath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (note >= 0) {
    Put(note, "flipper-cricket crashed: ");
    PutSignal(note, k);
    Put(note, " at ");
    PutUtcTime(note);
    Put(note, "\nThe last lines of its log:\n");
    const unsigned end = nextLine.load();
    for (unsigned i = end > CrashNote::kLines ? end - CrashNote::kLines : 0; i < end; ++i) {
      Put(note, lines[i % CrashNote::kLines].data());
      Put(note, "\n");
    }
    close(note);
  }
  const int log = logPath[0] != '\0' ? open(logPath, O_WRONLY | O_APPEND | O_CLOEXEC) : -1;
  for (int fd : {log, 2}) {
    if (fd < 0) continue;
    Put(fd, "crash: ");
    PutSignal(fd, k);
    Put(fd, "; the note is in ");
    Put(fd, notePath);
    Put(fd, "\n");
  }
  if (log >= 0) close(log);
  // The signal takes its course: the handler that was there before ours
  // (or the default: a core dump, the exit status of the signal).
  sigaction(number, &previous[k], nullptr);
  errno = saved;
  raise(number);
}

void Copy(char* to, const std::string& from) {
  const std::size_t n = std::min(from.size(), kPathMax - 1);
  std::memcpy(to, from.data(), n);
  to[n] = '\0';
}

}  // namespace

void CrashNote::Arm(const std::string& folder, const std::string& log) {
  Copy(notePath, (std::filesystem::path(folder) / kFileName).string());
  Copy(logPath, log);
  if (armed) return;
  armed = true;
  // Its own stack, so a crash from a stack overflow still gets its note.
  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  sigaltstack(&stack, nullptr);
  for (std::size_t k = 0; k < std::size(kFatal); ++k) {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(kFatal[k].number, &action, &previous[k]);
  }
}

void CrashNote::Remember(const std::string& line) {
  // The buffer's last byte is never written but with its end mark, so a
  // crash while a line is copied reads a mixed line, never past the buffer.
  const unsigned slot = nextLine.load() % kLines;
  auto& buffer = lines[slot];
  const std::size_t n = std::min(line.size(), kLineMax - 1);
  std::memcpy(buffer.data(), line.data(), n);
  buffer[n] = '\0';
  nextLine.fetch_add(1);
}

}  // namespace fc
