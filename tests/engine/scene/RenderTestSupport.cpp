// The renderer's test helpers (PNG read-back among them), compiled into this program too, so
// the reference pictures here are read the same way as the renderer's own.
#include "tests/engine/render/RenderTestSupport.cpp"
