// The physics library times every part of each world step for its own
// profile, which the game never reads: reading the clock some forty times a
// step was a third of the processor time of a headless innings. These
// definitions take the place of the library's timers (the executable's
// definition of a symbol comes before a shared library's own), so a step
// reads no clock; `b2World::GetProfile` then reports zeros.
//
// The program exports them (see the link options in CMakeLists.txt), and
// `PhysicsWorld` refers to `kPhysicsTimersReplaced` so this file is always
// linked in.
#include <box2d/b2_timer.h>

namespace fc::physics_detail {
extern const bool kPhysicsTimersReplaced = true;
}  // namespace fc::physics_detail

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }
