// The state of the walking map, of which the client keeps nothing.
#pragma once

struct WalkMapData {};
