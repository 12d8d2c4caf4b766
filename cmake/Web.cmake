# The browser build (Emscripten). scripts/web configures it; it builds the game only, no tests.

# nlohmann-json's package target adds /usr/include, whose C headers shadow Emscripten's own
# libc: the browser build is given a folder that holds nothing but nlohmann/.
set(web_include ${PROJECT_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_include})

# Loaders and the frame loop's isolation of a failing component rely on exceptions, which
# Emscripten ignores unless asked; the WebAssembly form is the smallest and fastest. Vector
# instructions let the compiler widen the rasterizer's loops: a frame at 1280 x 720 under a
# 4x CPU throttle drops from about 17 ms to 13. The page checks for both before loading.
add_compile_options(-fwasm-exceptions -msimd128)
add_link_options(-fwasm-exceptions)

# Paths inside the page's packaged file system (see scripts/web, which fills them).
set(CRUNCHPUP_WEB_CONTENT_DIR /content)
set(CRUNCHPUP_ASSETS_RUNTIME_DIR /assets)
