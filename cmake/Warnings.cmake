# Project warning flags, applied per target so third-party code stays quiet.
function(crunchpup_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(CRUNCHPUP_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds every .cpp below DIR (recursively) to a static library named NAME.
function(crunchpup_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/host/desktop/|/host/web/")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  crunchpup_warnings(${name})
endfunction()
