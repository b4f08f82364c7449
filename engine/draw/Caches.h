// Everything that drawing remembers of the pack's files.
#pragma once

namespace engine {

// Has pictures, sheets and fonts read again at their next use. What is on screen stays as it is.
void clearDrawingCaches();

}  // namespace engine
