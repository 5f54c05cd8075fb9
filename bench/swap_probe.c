/* A probe on the buffer swap, loaded with LD_PRELOAD into a program that
 * draws with SDL 2 or SDL 1.2 (or a layer that finds SDL 2's functions with
 * dlsym): every shown frame appends one
 * line "<Unix seconds> <process CPU seconds>" to the file named by
 * FC_SWAP_LOG. The same probe on this game and on another lets a benchmark
 * compare first frames and CPU per frame without trusting either program's
 * own account. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef void (*SwapFn)(void*);
typedef void (*OldSwapFn)(void);
typedef void* (*DlsymFn)(void*, const char*);

static SwapFn real_swap;
static int log_fd = -1;

static void note_swap(void) {
  if (log_fd < 0) {
    const char* path = getenv("FC_SWAP_LOG");
    if (!path || !*path) return;
    log_fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log_fd < 0) return;
  }
  struct timespec wall, cpu;
  clock_gettime(CLOCK_REALTIME, &wall);
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  char line[64];
  int n = snprintf(line, sizeof line, "%lld.%06ld %lld.%06ld\n", (long long)wall.tv_sec, wall.tv_nsec / 1000,
                   (long long)cpu.tv_sec, cpu.tv_nsec / 1000);
  if (n > 0 && write(log_fd, line, (size_t)n) < 0) return;
}

static void probed_swap(void* window) {
  note_swap();
  if (real_swap) real_swap(window);
}

static DlsymFn real_dlsym(void) {
  static DlsymFn fn;
  if (!fn) fn = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
  if (!fn) fn = (DlsymFn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
  return fn;
}

/* A program linked to SDL 2 calls this one. */
void SDL_GL_SwapWindow(void* window) {
  if (!real_swap) real_swap = (SwapFn)real_dlsym()(RTLD_NEXT, "SDL_GL_SwapWindow");
  probed_swap(window);
}

/* A program linked to SDL 1.2 calls this one. */
void SDL_GL_SwapBuffers(void) {
  static OldSwapFn real_old_swap;
  if (!real_old_swap) real_old_swap = (OldSwapFn)real_dlsym()(RTLD_NEXT, "SDL_GL_SwapBuffers");
  note_swap();
  if (real_old_swap) real_old_swap();
}

/* A library that loads SDL 2 itself asks for it here. */
void* dlsym(void* handle, const char* name) {
  void* found = real_dlsym()(handle, name);
  if (found && strcmp(name, "SDL_GL_SwapWindow") == 0) {
    real_swap = (SwapFn)found;
    return (void*)probed_swap;
  }
  return found;
}
