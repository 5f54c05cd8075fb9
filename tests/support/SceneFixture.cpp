#include "support/SceneFixture.h"
