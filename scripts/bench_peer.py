"""The windowed figures measured side by side with a peer: this game and
Debian's own 3D pinball game (`pinball`, when installed), each on the same
private X server and cores, each with the same probe on the buffer swap
(bench/swap_probe.c, loaded with LD_PRELOAD), so neither program's own
account is trusted. Used by scripts/bench-table."""
import contextlib
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 1280, 720
PEER = "/usr/games/pinball"


@contextlib.contextmanager
def private_display():
    """A private Xvfb larger than the windows (so none is shrunk to fit);
    yields its DISPLAY, or None without Xvfb."""
    if not shutil.which("Xvfb"):
        yield None
        return
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    try:
        yield ":" + number if number else None
    finally:
        server.terminate()
        server.wait()


class Keys:
    """Key presses sent to the X server, as a player's (XTest)."""

    def __init__(self, display):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self.t = ctypes.cdll.LoadLibrary(ctypes.util.find_library("Xtst"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
            [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
        self.t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.d = self.x.XOpenDisplay(display.encode())

    def press(self, name):
        # Without a window manager the keys go to the window under the pointer.
        self.x.XWarpPointer(self.d, 0, self.x.XDefaultRootWindow(self.d), 0, 0, 0, 0, 100, 100)
        code = self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(name.encode()))
        for down in (1, 0):
            self.t.XTestFakeKeyEvent(self.d, code, down, 0)
            self.x.XFlush(self.d)
            time.sleep(0.05)

    def close(self):
        self.x.XCloseDisplay(self.d)


def probed(cmd, display, cores, probe, seconds, env=None, keys=()):
    """Runs `cmd` for `seconds` with the swap probe; returns (launch Unix
    time, [(swap Unix time, process CPU seconds)...]). `keys` are (after
    seconds, key name) pairs pressed while it runs."""
    fd, log = tempfile.mkstemp(suffix=".swaps")
    os.close(fd)
    full_env = dict(os.environ, DISPLAY=display, LD_PRELOAD=probe, FC_SWAP_LOG=log, LIBGL_ALWAYS_SOFTWARE="1",
                    LP_NUM_THREADS="2", SDL_AUDIODRIVER="dummy", **(env or {}))
    launched = time.time()
    proc = subprocess.Popen(["taskset", "-c", cores, *cmd], env=full_env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    sender = Keys(display) if keys else None
    for at, key in keys:
        time.sleep(max(0.0, launched + at - time.time()))
        sender.press(key)
    try:
        proc.wait(timeout=max(0.0, launched + seconds - time.time()))
    except subprocess.TimeoutExpired:
        proc.terminate()
        proc.wait()
    if sender:
        sender.close()
    swaps = []
    with open(log) as f:
        for line in f:
            wall, cpu = line.split()
            swaps.append((float(wall), float(cpu)))
    os.unlink(log)
    return launched, swaps


def work_p95(frame_log, after):
    """The 95th percentile (ms) of the game's own frame times, from a frame's
    beginning (after the pacing's wait) to its buffer swap, over the drawn
    frames of its `--frame-log` more than `after` seconds in; None without."""
    work = []
    try:
        with open(frame_log) as f:
            for line in f:
                fields = line.split()
                if line.startswith("#") or len(fields) < 7:
                    continue
                if float(fields[0]) >= after and fields[5] == "1":
                    work.append(float(fields[6]))
    except OSError:
        return None
    if len(work) < 3:
        return None
    work.sort()
    return work[len(work) * 95 // 100]


def frame_figures(swaps, after):
    """CPU ms per drawn frame, fps and the 95th percentile of the frame
    intervals (ms), over the frames shown `after` the first swap + seconds."""
    if len(swaps) < 3:
        return None
    start = swaps[0][0] + after
    play = [s for s in swaps if s[0] >= start]
    if len(play) < 3:
        return None
    gaps = sorted(b[0] - a[0] for a, b in zip(play, play[1:]))
    n = len(play) - 1
    return {"cpu_ms": (play[-1][1] - play[0][1]) / n * 1e3, "fps": n / (play[-1][0] - play[0][0]),
            "p95_ms": gaps[len(gaps) * 95 // 100] * 1e3}


def measure(binary, probe, cores, seconds=12.0):
    """The game and the peer: first drawn frame (s after launch) and the play
    figures of `frame_figures`, for each that ran; missing ones are None."""
    out = {"game": None, "peer": None, "game_first": None, "peer_first": None}
    with private_display() as display:
        if not display:
            return out
        # The game: an autoplayed match in a 1280x720 window, its first start
        # (an empty store in memory: the quality it picks for itself).
        fd, frame_log = tempfile.mkstemp(suffix=".frames")
        os.close(fd)
        launched, swaps = probed([binary, "--memory-store", "--autoplay", "--width", str(WIDTH), "--height", str(HEIGHT),
                                  "--quit-after", str(seconds), "--frame-log", frame_log], display, cores, probe,
                                 seconds + 5)
        if swaps:
            out["game_first"] = swaps[0][0] - launched
            out["game"] = frame_figures(swaps, 4.0)  # past the menus, into the match
            if out["game"]:
                # The frame log counts from the program's start, near enough its launch.
                out["game"]["work_p95_ms"] = work_p95(frame_log, swaps[0][0] - launched + 4.0)
        os.unlink(frame_log)
        if os.path.exists(PEER):
            home = tempfile.mkdtemp(prefix="fc-bench-peer-")
            try:
                os.makedirs(os.path.join(home, ".emilia"))
                with open(os.path.join(home, ".emilia", "pinball"), "w") as f:
                    f.write(f"size: {WIDTH} {HEIGHT}\nsound: 0\nmusic: 0\nfullscreen: 0\n")
                # A setgid program ignores LD_PRELOAD: a plain copy of it runs.
                copy = os.path.join(home, "pinball")
                shutil.copyfile(PEER, copy)
                os.chmod(copy, 0o755)
                launched, swaps = probed([copy], display, cores, probe, seconds, env={"HOME": home},
                                         keys=[(2.0, "Return"), (3.0, "Return")])  # play, then launch the ball
                if swaps:
                    out["peer_first"] = swaps[0][0] - launched
                    out["peer"] = frame_figures(swaps, 3.0)
            finally:
                shutil.rmtree(home, ignore_errors=True)
    return out
