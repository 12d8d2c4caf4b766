# The browser build's program: crunchpup.js and crunchpup.wasm, with the game's data files
# packaged as crunchpup.data. scripts/web stages the data (only the data, not the sources and
# tools beside it) and writes the page around them.
target_link_libraries(crunchpup PRIVATE engine_host_web)
set(web_stage ${PROJECT_BINARY_DIR}/web-stage)
set_target_properties(crunchpup PROPERTIES SUFFIX ".js" LINK_DEPENDS ${web_stage}/stamp)
target_link_options(crunchpup PRIVATE
  # The link runs Binaryen's optimizer only at the optimization level it is given itself.
  $<$<CONFIG:Release>:-O3>
  -sALLOW_MEMORY_GROWTH=1
  # Enough for the frame buffers and the synthesized sounds that growth is rare.
  -sINITIAL_MEMORY=134217728
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']"
  "SHELL:--preload-file ${web_stage}/content@/content")
