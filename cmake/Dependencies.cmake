# Third-party packages, all from Debian. Their headers are system headers, so our warning flags
# never apply to them.
if(NOT EMSCRIPTEN)
  find_package(nlohmann_json 3.10 REQUIRED)
endif()

find_path(STB_INCLUDE_DIR stb_truetype.h PATHS /usr/include/stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(NOT EMSCRIPTEN)
  find_package(SDL2 QUIET)
  if(CRUNCHPUP_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
  endif()
endif()

# Fonts are copied from their Debian packages into the build's assets folder.
set(CRUNCHPUP_ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
function(crunchpup_font file package dest)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "Font ${file} is missing: install the Debian package '${package}' (scripts/setup does)")
  endif()
  configure_file(${file} ${CRUNCHPUP_ASSETS_DIR}/fonts/${dest} COPYONLY)
endfunction()
crunchpup_font(/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf fonts-dejavu-core DejaVuSans.ttf)
crunchpup_font(/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf fonts-dejavu-core DejaVuSans-Bold.ttf)
crunchpup_font(/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf fonts-vlgothic VL-Gothic-Regular.ttf)
set(CRUNCHPUP_ASSETS_RUNTIME_DIR ${CRUNCHPUP_ASSETS_DIR})

if(EMSCRIPTEN)
  include(${CMAKE_CURRENT_LIST_DIR}/Web.cmake)
endif()
