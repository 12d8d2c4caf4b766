# The game's version and the source revision the build was configured from, for --version and
# the in-game version text. A build made outside a git checkout says "unknown".
if(NOT CRUNCHPUP_APP_VERSION)
  set(CRUNCHPUP_APP_VERSION "${PROJECT_VERSION}")
endif()
execute_process(COMMAND git rev-parse --short HEAD
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE CRUNCHPUP_COMMIT
                OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE commit_result
                ERROR_QUIET)
if(NOT commit_result EQUAL 0 OR CRUNCHPUP_COMMIT STREQUAL "")
  set(CRUNCHPUP_COMMIT "unknown")
endif()
